// Archicad's report window.
#pragma once

#include "GSRoot/UniString.hpp"

namespace acstub { void WriteReportLine (const GS::UniString& line, bool withDialog); }

// Formats like GS::UniString::Printf and appends the line to the report window.
template <typename... Args>
GSErrCode ACAPI_WriteReport (const GS::UniString& format, bool withDialog, Args&&... args)
{
	acstub::WriteReportLine (GS::UniString::Printf (format, std::forward<Args> (args)...), withDialog);
	return NoError;
}
