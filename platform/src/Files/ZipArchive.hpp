// Zip archives in memory, through libzip: written entry by entry, read back by name. Every file
// of the stand-in that is a zip archive (.ifczip and whatever later holds several entries) goes
// through these two classes. Internal to acplatform.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace acstub {

// What an entry unpacks to, from the Unix mode that an archive made on Unix keeps in the high 16
// bits of the entry's external attributes; an entry made elsewhere, or without a file type in its
// mode, or whose mode says file, is a folder when its name ends in "/" and a file otherwise.
enum class ZipEntryKind { File, Folder, Link, Other };

// Add the entries, then Finish for the archive's bytes. Entries are deflated and dated
// 1980-01-01, so the same entries give the same bytes on every machine.
class ZipArchiveWriter {
public:
	ZipArchiveWriter ();
	~ZipArchiveWriter ();
	ZipArchiveWriter (const ZipArchiveWriter&) = delete;
	ZipArchiveWriter& operator= (const ZipArchiveWriter&) = delete;

	// False, adding nothing, for an empty name or one holding U+0000, a name already added, or
	// once finished. A kind other than File marks the entry with a Unix mode of that kind: a Link's
	// bytes are its target, as unpackers that make links read them; Other is a named pipe. Only
	// tests make such entries, to see what a reader does with them.
	bool Add (const std::string& name, std::string bytes, ZipEntryKind kind = ZipEntryKind::File);
	// The archive; nothing when libzip fails or no entry was added (libzip writes no empty
	// archive). The writer takes no more entries after it.
	std::optional<std::string> Finish ();

private:
	struct State;
	std::unique_ptr<State> state;
};

// An archive read from its bytes, opened with libzip's consistency checks: a directory that
// disagrees with its end record or with the entries' own headers does not open.
class ZipArchiveReader {
public:
	explicit ZipArchiveReader (std::string archive);
	~ZipArchiveReader ();
	ZipArchiveReader (const ZipArchiveReader&) = delete;
	ZipArchiveReader& operator= (const ZipArchiveReader&) = delete;

	bool IsOpen () const;
	// In the central directory's order, as stored; empty when not open.
	const std::vector<std::string>& EntryNames () const;
	// The kind of each entry, in the same order.
	const std::vector<ZipEntryKind>& EntryKinds () const;
	// The entry's bytes; nothing for an unknown name, an entry of more than maxSize bytes, or
	// data that does not unpack to what the directory says (size and checksum).
	std::optional<std::string> Read (const std::string& name, size_t maxSize);

private:
	struct State;
	std::unique_ptr<State> state;
};

}
