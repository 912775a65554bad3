// The operating system's code-signing check of an application bundle.
#pragma once

#include "GSRoot/UniString.hpp"

namespace IO { class Location; }

namespace OS {

// NoError when the bundle is signed by the team and unchanged since: its record
// "Contents/_CodeSignature/CodeResources" ({"team": T, "files": {"<relative path>": "<sha256 hex>"}})
// names the team and the SHA-256 of every file of the bundle but the record itself, no more and
// no fewer (a symbolic link counts as a file whose content is its target text). Otherwise an
// error code, with what failed in *reason (when given).
GSErrCode VerifyBundleSignature (const IO::Location& bundle, const GS::UniString& teamId, GS::UniString* reason);

}
