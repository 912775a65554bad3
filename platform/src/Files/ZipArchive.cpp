// Zip archives in memory, through libzip: the writer builds the archive in a buffer source that
// outlives zip_close, the reader opens one over the bytes it keeps.
#include "Files/ZipArchive.hpp"

#include <zip.h>

#include <ctime>
#include <deque>
#include <utility>

namespace acstub {

namespace {

// 1980-01-01 00:00 in the local zone: libzip writes a time as the local zone's DOS date, so this
// one is the same date in every zone.
time_t ZipArchiveEntryTime ()
{
	std::tm start {};
	start.tm_year = 80;
	start.tm_mday = 1;
	start.tm_isdst = -1;
	return std::mktime (&start);
}

// The file type bits of a Unix mode.
constexpr zip_uint32_t ZipUnixTypeMask = 0170000;
constexpr zip_uint32_t ZipUnixFile = 0100000;
constexpr zip_uint32_t ZipUnixFolder = 0040000;
constexpr zip_uint32_t ZipUnixLink = 0120000;
constexpr zip_uint32_t ZipUnixPipe = 0010000;

zip_uint32_t ZipUnixModeOf (ZipEntryKind kind)
{
	switch (kind) {
		case ZipEntryKind::File:   return ZipUnixFile | 0644;
		case ZipEntryKind::Folder: return ZipUnixFolder | 0755;
		case ZipEntryKind::Link:   return ZipUnixLink | 0777;
		case ZipEntryKind::Other:  return ZipUnixPipe | 0644;
	}
	return ZipUnixFile | 0644;
}

ZipEntryKind ZipEntryKindOf (zip_t* archive, zip_uint64_t index, const std::string& name)
{
	zip_uint8_t system = 0;
	zip_uint32_t attributes = 0;
	const bool folderName = !name.empty () && name.back () == '/';
	if (zip_file_get_external_attributes (archive, index, 0, &system, &attributes) != 0 ||
		(system != ZIP_OPSYS_UNIX && system != ZIP_OPSYS_OS_X))
		return folderName ? ZipEntryKind::Folder : ZipEntryKind::File;
	switch ((attributes >> 16) & ZipUnixTypeMask) {
		case 0:             return folderName ? ZipEntryKind::Folder : ZipEntryKind::File;
		case ZipUnixFile:   return folderName ? ZipEntryKind::Folder : ZipEntryKind::File;	// no file has a name ending in "/"
		case ZipUnixFolder: return ZipEntryKind::Folder;
		case ZipUnixLink:   return ZipEntryKind::Link;
		default:            return ZipEntryKind::Other;
	}
}

std::optional<std::string> ZipArchiveSourceBytes (zip_source_t* source)
{
	if (zip_source_open (source) != 0)
		return std::nullopt;
	std::string bytes;
	char chunk[65536];
	zip_int64_t got = 0;
	while ((got = zip_source_read (source, chunk, sizeof (chunk))) > 0)
		bytes.append (chunk, size_t (got));
	zip_source_close (source);
	if (got < 0)
		return std::nullopt;
	return bytes;
}

}

// ---- writing ----------------------------------------------------------------------------

struct ZipArchiveWriter::State {
	zip_source_t*           target = nullptr;	// the archive's bytes; our own reference
	zip_t*                  archive = nullptr;
	// libzip reads the entries' bytes only in zip_close; a deque never moves what it holds.
	std::deque<std::string> contents;
};

ZipArchiveWriter::ZipArchiveWriter () : state (std::make_unique<State> ())
{
	zip_source_t* target = zip_source_buffer_create (nullptr, 0, 0, nullptr);
	if (target == nullptr)
		return;
	state->archive = zip_open_from_source (target, ZIP_TRUNCATE, nullptr);
	if (state->archive == nullptr) {
		zip_source_free (target);
		return;
	}
	zip_source_keep (target);
	state->target = target;
}

ZipArchiveWriter::~ZipArchiveWriter ()
{
	if (state->archive != nullptr)
		zip_discard (state->archive);
	if (state->target != nullptr)
		zip_source_free (state->target);
}

bool ZipArchiveWriter::Add (const std::string& name, std::string bytes, ZipEntryKind kind)
{
	if (state->archive == nullptr || name.empty () || name.find ('\0') != std::string::npos)
		return false;
	state->contents.push_back (std::move (bytes));
	const std::string& content = state->contents.back ();
	zip_source_t* source = zip_source_buffer (state->archive, content.data (), content.size (), 0);
	if (source == nullptr) {
		state->contents.pop_back ();
		return false;
	}
	// Without ZIP_FL_OVERWRITE a name already added is refused.
	const zip_int64_t index = zip_file_add (state->archive, name.c_str (), source, ZIP_FL_ENC_UTF_8);
	if (index < 0) {
		zip_source_free (source);
		state->contents.pop_back ();
		return false;
	}
	const zip_uint64_t entry = zip_uint64_t (index);
	// Plain files keep libzip's own attributes, so the archives written so far stay as they were.
	if (zip_set_file_compression (state->archive, entry, ZIP_CM_DEFLATE, 0) != 0 ||
		zip_file_set_mtime (state->archive, entry, ZipArchiveEntryTime (), 0) != 0 ||
		(kind != ZipEntryKind::File &&
		 zip_file_set_external_attributes (state->archive, entry, 0, ZIP_OPSYS_UNIX, ZipUnixModeOf (kind) << 16) != 0)) {
		zip_delete (state->archive, entry);
		return false;
	}
	return true;
}

std::optional<std::string> ZipArchiveWriter::Finish ()
{
	zip_t* archive = std::exchange (state->archive, nullptr);
	if (archive == nullptr)
		return std::nullopt;
	if (zip_get_num_entries (archive, 0) <= 0 || zip_close (archive) != 0) {
		// A failed zip_close leaves the archive for zip_discard.
		zip_discard (archive);
		return std::nullopt;
	}
	state->contents.clear ();
	return ZipArchiveSourceBytes (state->target);
}

// ---- reading ----------------------------------------------------------------------------

struct ZipArchiveReader::State {
	std::string              bytes;			// the buffer source reads them in place
	zip_t*                   archive = nullptr;
	std::vector<std::string> names;
	std::vector<ZipEntryKind> kinds;
};

ZipArchiveReader::ZipArchiveReader (std::string archive) : state (std::make_unique<State> ())
{
	state->bytes = std::move (archive);
	// libzip opens no bytes at all as a new, empty archive.
	if (state->bytes.empty ())
		return;
	zip_source_t* source = zip_source_buffer_create (state->bytes.data (), state->bytes.size (), 0, nullptr);
	if (source == nullptr)
		return;
	zip_t* opened = zip_open_from_source (source, ZIP_RDONLY | ZIP_CHECKCONS, nullptr);
	if (opened == nullptr) {
		zip_source_free (source);
		return;
	}
	const zip_int64_t count = zip_get_num_entries (opened, 0);
	for (zip_int64_t index = 0; index < count; ++index) {
		const char* name = zip_get_name (opened, zip_uint64_t (index), ZIP_FL_ENC_RAW);
		if (name == nullptr) {
			zip_discard (opened);
			state->names.clear ();
			state->kinds.clear ();
			return;
		}
		state->names.emplace_back (name);
		state->kinds.push_back (ZipEntryKindOf (opened, zip_uint64_t (index), state->names.back ()));
	}
	state->archive = opened;
}

ZipArchiveReader::~ZipArchiveReader ()
{
	if (state->archive != nullptr)
		zip_discard (state->archive);
}

bool ZipArchiveReader::IsOpen () const
{
	return state->archive != nullptr;
}

const std::vector<std::string>& ZipArchiveReader::EntryNames () const
{
	return state->names;
}

const std::vector<ZipEntryKind>& ZipArchiveReader::EntryKinds () const
{
	return state->kinds;
}

std::optional<std::string> ZipArchiveReader::Read (const std::string& name, size_t maxSize)
{
	if (state->archive == nullptr || name.find ('\0') != std::string::npos)
		return std::nullopt;
	zip_stat_t stat;
	zip_stat_init (&stat);
	if (zip_stat (state->archive, name.c_str (), ZIP_FL_ENC_RAW, &stat) != 0 || (stat.valid & ZIP_STAT_SIZE) == 0 || stat.size > maxSize)
		return std::nullopt;
	zip_file_t* file = zip_fopen_index (state->archive, stat.index, 0);
	if (file == nullptr)
		return std::nullopt;
	// The directory's size may lie: the bytes grow as they come, never past maxSize.
	std::string bytes;
	char chunk[65536];
	zip_int64_t got = 0;
	while ((got = zip_fread (file, chunk, sizeof (chunk))) > 0 && size_t (got) <= maxSize - bytes.size ())
		bytes.append (chunk, size_t (got));
	// libzip checks the size and the checksum at the end of the data.
	if (zip_fclose (file) != 0 || got != 0 || bytes.size () != stat.size)
		return std::nullopt;
	return bytes;
}

}
