// The code-signing check of a bundle: its signature record names the signing team and the
// SHA-256 of every file the bundle holds, and the bundle must hold exactly those files.
#include "Security/CodeSigning.hpp"
#include "ACAPI/APIErrors.hpp"
#include "InputOutput/Location.hpp"
#include "StandIn/Calls.hpp"

#include <nlohmann/json.hpp>
#include <openssl/evp.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <system_error>

namespace fs = std::filesystem;

namespace {

// Relative to the bundle and written with forward slashes, because the walk compares it with names
// in the same form to leave the record out. The record cannot list a digest of itself.
constexpr const char* SignRecordPath = "Contents/_CodeSignature/CodeResources";

struct SignEvpFree {
	void operator() (EVP_MD_CTX* context) const { EVP_MD_CTX_free (context); }
};

// Hex SHA-256 of the bytes handed in by read (a buffer, its size; answers the count, 0 at the
// end, -1 on an error); no value when reading or hashing fails.
template <typename Read>
std::optional<std::string> SignSha256 (Read&& read)
{
	std::unique_ptr<EVP_MD_CTX, SignEvpFree> context (EVP_MD_CTX_new ());
	if (context == nullptr || EVP_DigestInit_ex (context.get (), EVP_sha256 (), nullptr) != 1)
		return std::nullopt;
	char buffer[65536];
	for (;;) {
		// The count steers the loop: negative gives up without a digest, 0 ends the input, and a
		// positive count is the number of buffer bytes to hash.
		const long count = read (buffer, sizeof (buffer));
		if (count < 0)
			return std::nullopt;
		if (count == 0)
			break;
		if (EVP_DigestUpdate (context.get (), buffer, static_cast<size_t> (count)) != 1)
			return std::nullopt;
	}
	unsigned char digest[EVP_MAX_MD_SIZE];
	unsigned int length = 0;
	if (EVP_DigestFinal_ex (context.get (), digest, &length) != 1)
		return std::nullopt;
	// Each byte gives two digits, high half first: 0x3A becomes "3a". SHA-256 fills 32 bytes, so
	// the text has 64 lower-case digits, the case SignLower gives the recorded digests.
	static const char* const hex = "0123456789abcdef";
	std::string text;
	for (unsigned int i = 0; i < length; ++i) {
		text.push_back (hex[digest[i] >> 4]);
		text.push_back (hex[digest[i] & 0xF]);
	}
	return text;
}

std::optional<std::string> SignSha256OfFile (const fs::path& path)
{
	std::FILE* file = std::fopen (path.c_str (), "rb");
	if (file == nullptr)
		return std::nullopt;
	std::optional<std::string> digest = SignSha256 ([file] (char* buffer, size_t size) -> long {
		const size_t count = std::fread (buffer, 1, size, file);
		// fread answers 0 both at the end and on an error, and only ferror tells them apart. A
		// read that breaks off partway still hands over its bytes; the error flag stays set for
		// the next empty read.
		return count == 0 && std::ferror (file) ? -1 : static_cast<long> (count);
	});
	std::fclose (file);
	return digest;
}

// A link is signed as the text it points to, never followed: a bundle cannot make the check
// read a file outside it.
std::optional<std::string> SignSha256OfLink (const fs::path& path)
{
	std::error_code ec;
	const std::string target = fs::read_symlink (path, ec).string ();
	if (ec)
		return std::nullopt;
	bool done = false;
	// Hands over the whole text on the first call and 0 on the second, which ends the hashing
	// loop.
	return SignSha256 ([&] (char* buffer, size_t size) -> long {
		if (done)
			return 0;
		done = true;
		const size_t count = std::min (size, target.size ());
		target.copy (buffer, count);
		return static_cast<long> (count);
	});
}

std::string SignLower (std::string text)
{
	for (char& c : text)
		if (c >= 'A' && c <= 'Z')
			c = static_cast<char> (c - 'A' + 'a');
	return text;
}

// Thrown by the checks below and caught in VerifyBundleSignature, which passes the reason on to
// its caller.
struct SignFailure {
	std::string reason;
};

// The signed team and files of the record; throws SignFailure when it is missing or damaged.
std::pair<std::string, std::map<std::string, std::string>> SignReadRecord (const fs::path& bundle)
{
	const fs::path recordPath = bundle / SignRecordPath;
	std::error_code ec;
	// symlink_status does not follow a link, so a link in the record's place counts as no record,
	// just as a missing file does.
	if (!fs::is_regular_file (fs::symlink_status (recordPath, ec)))
		throw SignFailure { "The bundle is not signed: it has no " + std::string (SignRecordPath) + "." };
	std::ifstream stream (recordPath, std::ios::binary);
	std::stringstream text;
	text << stream.rdbuf ();
	// With exceptions turned off, malformed text gives a discarded value, which is not an object
	// and so fails the test below.
	const nlohmann::json record = nlohmann::json::parse (text.str (), nullptr, false);
	const SignFailure damaged { "The signature record of the bundle is damaged." };
	// Each contains comes before its [] because reading a missing key of a const object is
	// undefined.
	if (!stream || !record.is_object () || !record.contains ("team") || !record["team"].is_string () ||
		!record.contains ("files") || !record["files"].is_object ())
		throw damaged;
	std::map<std::string, std::string> files;
	for (const auto& [name, digest] : record["files"].items ()) {
		if (!digest.is_string ())
			throw damaged;
		files[name] = SignLower (digest.get<std::string> ());
	}
	return { record["team"].get<std::string> (), files };
}

// Returns normally only when team and files match; the first difference throws. Each file that
// matches is struck off signedFiles, so whatever is left after the walk was signed but not found.
void SignCheckBundle (const fs::path& bundle, const std::string& team)
{
	// Without this test an empty team would match a record whose team is empty as well.
	if (team.empty ())
		throw SignFailure { "No signing team is set to check the bundle against." };
	std::error_code ec;
	if (!fs::is_directory (fs::symlink_status (bundle, ec)))
		throw SignFailure { "The bundle " + bundle.string () + " does not exist." };
	auto [signedTeam, signedFiles] = SignReadRecord (bundle);
	if (signedTeam != team)
		throw SignFailure { "The bundle is signed by the team \"" + signedTeam + "\", not by \"" + team + "\"." };

	// The default options do not descend into linked folders, so such a link is visited as a
	// single entry and hashed as its text.
	fs::recursive_directory_iterator it (bundle, fs::directory_options::none, ec), end;
	for (; !ec && it != end; it.increment (ec)) {
		const fs::file_status status = it->symlink_status (ec);
		if (ec)
			break;
		if (fs::is_directory (status))
			continue;
		// For the bundle "/a/B.app" the entry "/a/B.app/Contents/x" gets the name "Contents/x",
		// the form of the record's keys.
		const std::string name = it->path ().lexically_relative (bundle).generic_string ();
		if (name == SignRecordPath)
			continue;
		const auto found = signedFiles.find (name);
		if (found == signedFiles.end ())
			throw SignFailure { "The file " + name + " was added to the bundle after signing." };
		std::optional<std::string> digest;
		if (fs::is_symlink (status))
			digest = SignSha256OfLink (it->path ());
		else if (fs::is_regular_file (status))
			digest = SignSha256OfFile (it->path ());
		else
			throw SignFailure { "The file " + name + " of the bundle is not a regular file." };
		if (!digest.has_value ())
			throw SignFailure { "The file " + name + " of the bundle cannot be read." };
		if (*digest != found->second)
			throw SignFailure { "The file " + name + " was changed after signing." };
		signedFiles.erase (found);
	}
	// Comes before the test for leftovers: a walk that broke off leaves unvisited names in
	// signedFiles, which would be reported as missing files.
	if (ec)
		throw SignFailure { "The bundle cannot be read: " + ec.message () + "." };
	if (!signedFiles.empty ())
		throw SignFailure { "The signed file " + signedFiles.begin ()->first + " is missing from the bundle." };
}

}

namespace OS {

GSErrCode VerifyBundleSignature (const IO::Location& bundle, const GS::UniString& teamId, GS::UniString* reason)
{
	GS::UniString path;
	bundle.ToPath (&path);
	if (GSErrCode err = acstub::Call ("OS::VerifyBundleSignature", path.ToUTF8 ())) {
		if (reason != nullptr)
			*reason = GS::UniString ("The code signature cannot be checked: the check is not available (error " + std::to_string (err) + ").");
		return err;
	}
	try {
		SignCheckBundle (fs::path (path.ToUTF8 ()), teamId.ToUTF8 ());
	} catch (const SignFailure& failure) {
		if (reason != nullptr)
			*reason = GS::UniString (failure.reason);
		return APIERR_GENERAL;
	}
	if (reason != nullptr)
		*reason = GS::UniString ();
	return NoError;
}

}
