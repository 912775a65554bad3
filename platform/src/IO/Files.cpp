// Locations and files over the real file system.
#include "InputOutput/Location.hpp"
#include "GSRoot/Array.hpp"
#include "ACAPI/APIErrors.hpp"
#include "StandIn/Calls.hpp"
#include "StandIn/Host.hpp"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <vector>

#include <sys/stat.h>

namespace IO {

FileSystem fileSystem;

namespace {

// No file system takes a NUL inside a path; read as a C string it would name another file.
bool HoldsNul (const std::string& text)
{
	return text.find ('\0') != std::string::npos;
}

// A path with a NUL reads as the empty path, which no file operation accepts.
std::filesystem::path ToFsPath (const Location& location)
{
	// ToPath fails only on a null result, so its answer needs no check here.
	GS::UniString path;
	location.ToPath (&path);
	const std::string text = path.ToUTF8 ();
	return HoldsNul (text) ? std::filesystem::path () : std::filesystem::path (text);
}

// Modification stamps. The file system's times are too coarse to tell two writes in one tick
// apart, so a stamp comes from a process-wide counter: a path gets a new, greater stamp whenever
// what is seen of its file changes (times, size, inode and, for small files, the contents) or
// this process wrote it since the last look.
struct FilesSeenFile {
	// Any one differing field counts as a change. A file replaced by renaming another over it
	// shows in the inode even when its size and modification time agree.
	Int64  mtimeNs = 0;
	Int64  ctimeNs = 0;
	UInt64 size = 0;
	UInt64 inode = 0;
	// An inode number is unique only within one device, so the two are compared together.
	UInt64 device = 0;
	// Stays 0 for files above FilesHashedSizeLimit, which are then compared by the other fields
	// alone.
	UInt64 contentHash = 0;

	bool operator== (const FilesSeenFile&) const = default;
};

// writtenSince is set by FilesMarkWritten and cleared when GetModificationStamp hands out the next
// stamp.
struct FilesStampEntry {
	FilesSeenFile seen;
	Int32 stamp = 0;
	bool  writtenSince = false;
};

// The mutex guards both the entries and the counter. Entries are not removed when a file is
// deleted, so a file created again under the same path gets a greater stamp than before. The first
// stamp handed out is 1.
struct FilesStampTable {
	std::mutex mutex;
	std::map<std::string, FilesStampEntry> entries;
	Int32 lastStamp = 0;
};

FilesStampTable& FilesStamps ()
{
	static FilesStampTable table;
	return table;
}

// Brings spellings of one path to one key: "/tmp/./x/../a.txt" becomes "/tmp/a.txt". Links are not
// resolved, so a file reached by two linked names has two entries. When no absolute path can be
// formed, the path is used as given.
std::string FilesStampKey (const std::filesystem::path& path)
{
	std::error_code ec;
	std::filesystem::path absolute = std::filesystem::absolute (path, ec);
	return (ec ? path : absolute).lexically_normal ().string ();
}

// Only small files are hashed: enough for settings files rewritten in place, cheap to do.
constexpr UInt64 FilesHashedSizeLimit = 256 * 1024;

bool FilesHashContents (const std::filesystem::path& path, UInt64* hash)
{
	std::ifstream stream (path, std::ios::binary);
	if (!stream)
		return false;
	UInt64 h = 1469598103934665603ull;		// FNV-1a
	char buffer[8192];
	// A last, short block makes read fail but leaves a count, so it is still hashed. A file of
	// 10000 bytes comes as 8192 and then 1808; one of exactly 8192 ends on the second read with a
	// count of 0.
	while (stream.read (buffer, sizeof (buffer)) || stream.gcount () > 0) {
		for (std::streamsize i = 0; i < stream.gcount (); ++i) {
			// The cast keeps bytes from 0x80 up from being sign-extended where char is signed,
			// which would change the upper bits of the hash.
			h ^= static_cast<unsigned char> (buffer[i]);
			h *= 1099511628211ull;
		}
		if (stream.eof ())
			break;
	}
	// Tells a read error from the normal end of the file; the hash is handed out only after a full
	// read.
	if (stream.bad ())
		return false;
	*hash = h;
	return true;
}

// Marks only paths that already have a stamp. One that was not asked about before gets a new stamp
// at its first look anyway.
void FilesMarkWritten (const std::filesystem::path& path)
{
	FilesStampTable& table = FilesStamps ();
	std::lock_guard lock (table.mutex);
	auto entry = table.entries.find (FilesStampKey (path));
	if (entry != table.entries.end ())
		entry->second.writtenSince = true;
}

}

// The text after the last dot: "a.tar.gz" gives "gz". A name whose only dot is its first
// character, such as ".profile", has no extension, and "a." gives an empty one.
GS::UniString Name::GetExtension () const
{
	const std::string text = name.ToUTF8 ();
	const size_t dot = text.rfind ('.');
	if (dot == std::string::npos || dot == 0)
		return {};
	return GS::UniString (text.substr (dot + 1).c_str ());
}

Location::Location (const GS::UniString& path) : path (path) {}

void* Location::operator new (size_t size)
{
	acstub::CallWithKey ("IO::Location::New", [] { return std::string (); });
	return ::operator new (size);
}

void Location::operator delete (void* block) noexcept
{
	// Deleting a null pointer releases nothing, so it is not reported; otherwise releases could
	// outnumber creations.
	if (block != nullptr)
		acstub::CallWithKey ("IO::Location::Delete", [] { return std::string (); });
	::operator delete (block);
}

GSErrCode Location::AppendToLocal (const Name& localName)
{
	const GS::UniString& name = localName.ToString ();
	const std::string baseText = path.ToUTF8 ();
	const std::string nameText = name.ToUTF8 ();
	// A name starting with a slash would replace the whole base when joined, and a NUL would cut
	// the text in the c_str conversion below. A refused name leaves the path as it was.
	if (name.IsEmpty () || name.Contains (GS::UniString ("/")) || HoldsNul (baseText) || HoldsNul (nameText))
		return APIERR_BADNAME;
	std::filesystem::path base (baseText);
	path = GS::UniString ((base / nameText).string ().c_str ());
	return NoError;
}

GSErrCode Location::AppendToLocal (const RelativeLocation& relative)
{
	// Empty parts are skipped, so "a//b/" appends "a" and then "b".
	GS::Array<GS::UniString> parts;
	relative.ToString ().Split (GS::UniString ("/"), &parts, GS::UniString::SkipEmptyParts);
	// The parts are joined on a copy, so a part that is refused halfway leaves this location
	// unchanged.
	Location joined = *this;
	for (const GS::UniString& part : parts)
		if (GSErrCode err = joined.AppendToLocal (Name (part)))
			return err;
	*this = joined;
	return NoError;
}

GSErrCode Location::DeleteLastLocalName ()
{
	std::filesystem::path base (path.ToUTF8 ());
	// A single relative name such as "a" has no parent to fall back to and is refused.
	if (!base.has_parent_path ())
		return APIERR_BADNAME;
	path = GS::UniString (base.parent_path ().string ().c_str ());
	return NoError;
}

GSErrCode Location::GetLastLocalName (Name* name) const
{
	if (name == nullptr)
		return APIERR_BADPARS;
	// A trailing separator does not hide the last component; a path of separators only (the
	// root) or an empty one has none.
	std::string text = path.ToUTF8 ();
	while (!text.empty () && text.back () == '/')
		text.pop_back ();
	const std::string last = std::filesystem::path (text).filename ().string ();
	if (last.empty ())
		return APIERR_BADPARS;
	*name = Name (GS::UniString (last.c_str ()));
	return NoError;
}

GSErrCode Location::ToPath (GS::UniString* result) const
{
	if (result == nullptr)
		return APIERR_BADPARS;
	*result = path;
	return NoError;
}

UInt32 Location::GenerateHashValue () const
{
	return path.GenerateHashValue ();
}

GS::UniString Location::ToDisplayText () const { return path; }

// Creates nothing itself. With Fail the file must exist; otherwise a missing file is accepted as
// long as its parent folder exists, and a bare name without a parent passes too. The result is
// kept in status, which Open returns.
File::File (const Location& location, OnNotFound onNotFound) : location (location), status (NoError)
{
	std::error_code ec;
	std::filesystem::path fsPath = ToFsPath (location);
	if (!std::filesystem::exists (fsPath, ec)) {
		if (onNotFound == Fail)
			status = APIERR_BADNAME;
		else if (fsPath.has_parent_path () && !std::filesystem::is_directory (fsPath.parent_path (), ec))
			status = APIERR_BADNAME;
	}
}

// The result of Close is lost here; a caller that must know whether the last write arrived has to
// call Close itself.
File::~File ()
{
	Close ();
}

GSErrCode File::Open (OpenMode mode)
{
	if (GSErrCode err = acstub::Call ("IO::File::Open", ToFsPath (location).string ()))
		return err;
	if (status != NoError)
		return status;
	// Opening again closes the earlier stream first, so it does not leak.
	Close ();
	// "wb" empties or creates the file and "ab" creates it if needed, while "r+b", used for the
	// remaining mode, keeps the contents and needs an existing file.
	const char* fopenMode = mode == ReadMode ? "rb" : mode == WriteMode ? "wb" : mode == AppendMode ? "ab" : "r+b";
	std::FILE* file = std::fopen (ToFsPath (location).string ().c_str (), fopenMode);
	if (file == nullptr)
		return APIERR_GENERAL;
	stream = file;
	// Opening may already have changed the file, as "wb" empties it, so the stamp is made to move
	// before anything is written.
	if (mode != ReadMode)
		FilesMarkWritten (ToFsPath (location));
	return NoError;
}

GSErrCode File::Close ()
{
	if (stream == nullptr)
		return NoError;
	int result = std::fclose (static_cast<std::FILE*> (stream));
	// Cleared before any return below, so a second Close, or the one in the destructor, does not
	// close the same stream twice.
	stream = nullptr;
	// An injected failure still closes the file: it stands for a close whose final write failed.
	if (GSErrCode err = acstub::Call ("IO::File::Close", ToFsPath (location).string ()))
		return err;
	return result == 0 ? NoError : APIERR_GENERAL;
}

GSErrCode File::WriteBin (const char* source, USize nOfCharToWrite, USize* written)
{
	if (GSErrCode err = acstub::Call ("IO::File::WriteBin", ToFsPath (location).string ()))
		return err;
	if (stream == nullptr)
		return APIERR_GENERAL;
	// A count of 0 does not touch source, which may then be null.
	size_t count = nOfCharToWrite == 0 ? 0 : std::fwrite (source, 1, nOfCharToWrite, static_cast<std::FILE*> (stream));
	if (written != nullptr)
		*written = USize (count);
	// A write that stops short has changed the file as well, so the mark does not wait for full
	// success.
	if (count > 0)
		FilesMarkWritten (ToFsPath (location));
	// Flushing after each write brings a failure to the surface in this call instead of at Close,
	// and lets GetDataLength and the stamps, which look by path, see the new bytes.
	if (count != nOfCharToWrite || std::fflush (static_cast<std::FILE*> (stream)) != 0)
		return APIERR_GENERAL;
	return NoError;
}

GSErrCode File::ReadBin (char* destination, USize nOfCharToRead, USize* read)
{
	if (stream == nullptr)
		return APIERR_GENERAL;
	size_t count = std::fread (destination, 1, nOfCharToRead, static_cast<std::FILE*> (stream));
	if (read != nullptr)
		*read = USize (count);
	// A short read is an error, but read still tells how much arrived: asking for 100 bytes of a
	// 60-byte file sets it to 60 and returns APIERR_GENERAL.
	return count == nOfCharToRead ? NoError : APIERR_GENERAL;
}

// Asks by path, not through the stream, so the file need not be open.
GSErrCode File::GetDataLength (UInt64* length) const
{
	std::error_code ec;
	auto size = std::filesystem::file_size (ToFsPath (location), ec);
	if (ec || length == nullptr)
		return APIERR_GENERAL;
	*length = size;
	return NoError;
}

GSErrCode File::GetModificationStamp (Int32* stamp) const
{
	if (GSErrCode err = acstub::Call ("IO::File::GetModificationStamp", ToFsPath (location).string ()))
		return err;
	if (stamp == nullptr)
		return APIERR_BADPARS;
	const std::filesystem::path path = ToFsPath (location);
	struct stat info {};
	if (path.empty () || ::stat (path.c_str (), &info) != 0 || !S_ISREG (info.st_mode))
		return APIERR_GENERAL;
	FilesSeenFile seen;
	// Seconds and nanoseconds are joined into one number: 2 s and 5 ns give 2000000005.
	seen.mtimeNs = Int64 (info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec;
	seen.ctimeNs = Int64 (info.st_ctim.tv_sec) * 1000000000 + info.st_ctim.tv_nsec;
	seen.size = UInt64 (info.st_size);
	seen.inode = UInt64 (info.st_ino);
	seen.device = UInt64 (info.st_dev);
	// The limit is inclusive: a file of 262144 bytes is still hashed. The hashing is done before
	// the lock is taken, so a slow read does not hold up other threads.
	if (seen.size <= FilesHashedSizeLimit && !FilesHashContents (path, &seen.contentHash))
		return APIERR_GENERAL;

	FilesStampTable& table = FilesStamps ();
	std::lock_guard lock (table.mutex);
	auto [entry, isNew] = table.entries.try_emplace (FilesStampKey (path));
	// If file A gets stamp 1 and file B gets 2, a change to A gives it 3, while B keeps answering
	// 2. Stamps therefore order changes across all files, and an unchanged file keeps its number.
	if (isNew || entry->second.writtenSince || !(entry->second.seen == seen)) {
		if (table.lastStamp == INT32_MAX)
			return APIERR_GENERAL;		// two thousand million changes in one run: no greater stamp is left
		entry->second.seen = seen;
		entry->second.stamp = ++table.lastStamp;
		entry->second.writtenSince = false;
	}
	*stamp = entry->second.stamp;
	return NoError;
}

GSErrCode FileSystem::GetSpecialLocation (SpecialFolderID folderId, Location* location) const
{
	if (GSErrCode err = acstub::Call ("IO::FileSystem::GetSpecialLocation", std::to_string (folderId)))
		return err;
	if (location == nullptr)
		return APIERR_BADPARS;
	switch (folderId) {
		case ApplicationFile:
			*location = Location (GS::UniString (acstub::GetApplicationFile ().c_str ()));
			return NoError;
		case TemporaryFolder:
			*location = Location (GS::UniString (acstub::GetSpecialFolder ("Temporary").c_str ()));
			return NoError;
		case ApplicationSupportFolder:
			*location = Location (GS::UniString (acstub::GetSpecialFolder ("ApplicationSupport").c_str ()));
			return NoError;
	}
	return APIERR_BADPARS;
}

GSErrCode FileSystem::CreateFolder (const Location& folder) const
{
	std::error_code ec;
	// create_directory answers false for a folder that already exists, so this is an error here,
	// unlike in CreateFolderTree. The parent must exist.
	return std::filesystem::create_directory (ToFsPath (folder), ec) && !ec ? NoError : APIERR_GENERAL;
}

GSErrCode FileSystem::CreateFolderTree (const Location& folder) const
{
	if (GSErrCode err = acstub::Call ("IO::FileSystem::CreateFolderTree", ToFsPath (folder).string ()))
		return err;
	std::error_code ec;
	std::filesystem::create_directories (ToFsPath (folder), ec);
	// create_directories also answers false when the tree was already there, so its answer is
	// ignored and success is judged by whether the folder exists now.
	return !ec && std::filesystem::is_directory (ToFsPath (folder), ec) ? NoError : APIERR_GENERAL;
}

GSErrCode FileSystem::Delete (const Location& location) const
{
	if (GSErrCode err = acstub::Call ("IO::FileSystem::Delete", ToFsPath (location).string ()))
		return err;
	std::error_code ec;
	// A count of 0 means there was nothing to delete, which is an error here. On failure the count
	// is the greatest value of its type, so ec has to be tested as well.
	return std::filesystem::remove_all (ToFsPath (location), ec) > 0 && !ec ? NoError : APIERR_GENERAL;
}

GSErrCode FileSystem::Contains (const Location& location, bool* contains) const
{
	if (GSErrCode err = acstub::Call ("IO::FileSystem::Contains", ToFsPath (location).string ()))
		return err;
	if (contains == nullptr)
		return APIERR_BADPARS;
	const std::filesystem::path path = ToFsPath (location);
	if (path.empty ()) {
		*contains = false;
		return NoError;
	}
	// A link counts by what it points to: a dangling link names nothing that could be opened.
	std::error_code ec;
	const std::filesystem::file_status status = std::filesystem::status (path, ec);
	// Tested before ec, because a missing file can set ec too, and that is an answer, not a
	// failure.
	if (status.type () == std::filesystem::file_type::not_found) {
		*contains = false;
		return NoError;
	}
	if (ec)
		return APIERR_GENERAL;
	*contains = true;
	return NoError;
}

GSErrCode FileSystem::Copy (const Location& from, const Location& to) const
{
	if (GSErrCode err = acstub::Call ("IO::FileSystem::Copy", ToFsPath (from).string () + " -> " + ToFsPath (to).string ()))
		return err;
	const std::filesystem::path source = ToFsPath (from);
	const std::filesystem::path target = ToFsPath (to);
	std::error_code ec;
	// The source is looked at through links, the target is not: even a dangling link at the target
	// counts as occupied, so the copy is not written to where it points.
	if (source.empty () || target.empty () || !std::filesystem::is_regular_file (source, ec) || std::filesystem::exists (std::filesystem::symlink_status (target, ec)))
		return APIERR_BADNAME;
	// With no options set, copy_file fails on an existing target, so a file that appears after the
	// test above is not overwritten.
	std::filesystem::copy_file (source, target, std::filesystem::copy_options::none, ec);
	if (ec)
		return APIERR_GENERAL;
	// The target's path may still hold a stamp from a file that was deleted earlier.
	FilesMarkWritten (target);
	return NoError;
}

bool FileSystem::Exists (const Location& location) const
{
	std::error_code ec;
	return std::filesystem::exists (ToFsPath (location), ec);
}

bool FileSystem::IsFolder (const Location& location) const
{
	std::error_code ec;
	return std::filesystem::is_directory (ToFsPath (location), ec);
}

// With Create, missing folders are made along the whole path. Whether that worked is judged only
// by the last test, which also refuses a plain file of that name. The other methods work from
// status.
Folder::Folder (const Location& location, OnNotFound onNotFound) : location (location), status (NoError)
{
	const std::filesystem::path path = ToFsPath (location);
	std::error_code ec;
	if (path.empty ()) {
		status = APIERR_BADNAME;
		return;
	}
	if (onNotFound == Create && !std::filesystem::exists (path, ec))
		std::filesystem::create_directories (path, ec);
	if (!std::filesystem::is_directory (path, ec))
		status = APIERR_BADNAME;
}

GSErrCode Folder::Enumerate (const std::function<void (const Name& name, bool isFolder)>& visit) const
{
	if (GSErrCode err = acstub::Call ("IO::Folder::Enumerate", ToFsPath (location).string ()))
		return err;
	if (status != NoError)
		return status;
	// Everything is read before the first visit, so a listing that breaks off visits nothing.
	std::vector<std::pair<GS::UniString, bool>> entries;
	std::error_code ec;
	std::filesystem::directory_iterator it (ToFsPath (location), ec);
	for (; !ec && it != std::filesystem::directory_iterator (); it.increment (ec)) {
		std::error_code typeError;
		const bool isFolder = it->is_directory (typeError);		// follows a link
		// An entry whose type cannot be read is listed as not being a folder instead of breaking
		// off the listing.
		entries.emplace_back (GS::UniString (it->path ().filename ().string ()), isFolder && !typeError);
	}
	if (ec)
		return APIERR_GENERAL;
	// The file system gives entries in no particular order; sorting makes the visits repeatable.
	std::sort (entries.begin (), entries.end (), [] (const auto& a, const auto& b) { return a.first < b.first; });
	// An empty function is allowed and leaves only the test that the folder can be listed. The
	// iteration is over by now, so a visitor may add or delete entries of the folder.
	if (visit)
		for (const auto& [name, isFolder] : entries)
			visit (Name (name), isFolder);
	return NoError;
}

GSErrCode Folder::Contains (const Name& name, bool* contains) const
{
	if (GSErrCode err = acstub::Call ("IO::Folder::Contains", name.ToString ().ToUTF8 ()))
		return err;
	if (contains == nullptr)
		return APIERR_BADPARS;
	if (status != NoError)
		return status;
	*contains = Contains (name);
	return NoError;
}

// Answers false for a folder in error, and for an empty name or one with a slash, which would
// reach below this folder.
bool Folder::Contains (const Name& name) const
{
	if (status != NoError || name.ToString ().IsEmpty () || name.ToString ().Contains (GS::UniString ("/")))
		return false;
	Location entry = location;
	if (entry.AppendToLocal (name) != NoError)
		return false;
	std::error_code ec;
	// The entry itself counts, so a dangling link is contained here although FileSystem::Contains
	// says no to it.
	return std::filesystem::exists (std::filesystem::symlink_status (ToFsPath (entry), ec));
}

}
