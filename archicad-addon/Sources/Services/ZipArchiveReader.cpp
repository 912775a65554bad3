// Reading zip archives through libzip, with the reasons the add-on gives for a damaged one.
#include "Services/ZipArchiveReader.hpp"

#include <zip.h>

#include <memory>

namespace {

// The end record alone is the smallest archive.
constexpr zip_uint64_t ZipSmallestArchiveSize = 22;

struct ZipSourceRelease {
	void operator() (zip_source_t* source) const { zip_source_free (source); }
};

struct ZipArchiveRelease {
	void operator() (zip_t* archive) const { zip_discard (archive); }
};

struct ZipErrorScope {
	zip_error_t error;
	ZipErrorScope () { zip_error_init (&error); }
	~ZipErrorScope () { zip_error_fini (&error); }
	ZipErrorScope (const ZipErrorScope&) = delete;
	ZipErrorScope& operator= (const ZipErrorScope&) = delete;
};

// libzip tells damage apart by kind only: a directory that runs past its end record, holds
// another number of entries than the record says or disagrees with the entries' headers is
// "inconsistent"; no end record is "not a zip archive".
GS::UniString ZipDamageReason (int libzipError)
{
	switch (libzipError) {
		case ZIP_ER_NOZIP:
			return "its end of central directory record is missing";
		case ZIP_ER_INCONS:
			return "its central directory does not fit in the file";
		case ZIP_ER_MULTIDISK:
			return "it spans several disks";
		case ZIP_ER_NOENT:
		case ZIP_ER_OPEN:
		case ZIP_ER_READ:
		case ZIP_ER_SEEK:
		case ZIP_ER_TELL:
		case ZIP_ER_MEMORY:
			return "it cannot be read";
		default:
			return "its central directory is broken";
	}
}

// The file type bits of a Unix mode.
constexpr zip_uint32_t UnixTypeMask = 0170000;
constexpr zip_uint32_t UnixFile = 0100000;
constexpr zip_uint32_t UnixFolder = 0040000;
constexpr zip_uint32_t UnixLink = 0120000;

ZipEntryKind KindOfZipEntry (zip_t* zip, zip_uint64_t index, const std::string& name)
{
	const bool folderName = !name.empty () && name.back () == '/';
	zip_uint8_t system = 0;
	zip_uint32_t attributes = 0;
	if (zip_file_get_external_attributes (zip, index, 0, &system, &attributes) != 0 ||
		(system != ZIP_OPSYS_UNIX && system != ZIP_OPSYS_OS_X))
		return folderName ? ZipEntryKind::Folder : ZipEntryKind::File;
	switch ((attributes >> 16) & UnixTypeMask) {
		case 0:          return folderName ? ZipEntryKind::Folder : ZipEntryKind::File;
		case UnixFile:   return folderName ? ZipEntryKind::Folder : ZipEntryKind::File;	// no file has a name ending in "/"
		case UnixFolder: return ZipEntryKind::Folder;
		case UnixLink:   return ZipEntryKind::Link;
		default:         return ZipEntryKind::Other;
	}
}

}

bool ReadZipEntries (const IO::Location& archive, std::vector<ZipEntry>& entries, GS::UniString& reason)
{
	entries.clear ();
	GS::UniString path;
	if (archive.ToPath (&path) != NoError || path.IsEmpty ()) {
		reason = "it cannot be read";
		return false;
	}
	ZipErrorScope error;
	std::unique_ptr<zip_source_t, ZipSourceRelease> source (zip_source_file_create (path.ToUTF8 ().c_str (), 0, 0, &error.error));
	zip_stat_t stat;
	zip_stat_init (&stat);
	if (source == nullptr || zip_source_stat (source.get (), &stat) != 0 || (stat.valid & ZIP_STAT_SIZE) == 0) {
		reason = "it cannot be read";
		return false;
	}
	// libzip would call it no zip archive, as it does a file without an end record.
	if (stat.size < ZipSmallestArchiveSize) {
		reason = "it is too short to be a zip archive";
		return false;
	}
	std::unique_ptr<zip_t, ZipArchiveRelease> zip (zip_open_from_source (source.get (), ZIP_RDONLY | ZIP_CHECKCONS, &error.error));
	if (zip == nullptr) {
		reason = ZipDamageReason (zip_error_code_zip (&error.error));
		return false;
	}
	// The archive holds the source now.
	source.release ();

	const zip_int64_t count = zip_get_num_entries (zip.get (), 0);
	for (zip_int64_t index = 0; index < count; ++index) {
		const char* name = zip_get_name (zip.get (), zip_uint64_t (index), ZIP_FL_ENC_RAW);
		if (name == nullptr) {
			entries.clear ();
			reason = "its central directory is broken";
			return false;
		}
		ZipEntry entry;
		entry.name = name;
		entry.kind = KindOfZipEntry (zip.get (), zip_uint64_t (index), entry.name);
		entries.push_back (std::move (entry));
	}
	return true;
}

bool ReadZipEntryNames (const IO::Location& archive, std::vector<std::string>& names, GS::UniString& reason)
{
	names.clear ();
	std::vector<ZipEntry> entries;
	if (!ReadZipEntries (archive, entries, reason))
		return false;
	for (ZipEntry& entry : entries)
		names.push_back (std::move (entry.name));
	return true;
}
