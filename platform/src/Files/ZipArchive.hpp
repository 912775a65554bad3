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

// Add the entries, then Finish for the archive's bytes. Entries are deflated and dated
// 1980-01-01, so the same entries give the same bytes on every machine.
class ZipArchiveWriter {
public:
	ZipArchiveWriter ();
	~ZipArchiveWriter ();
	ZipArchiveWriter (const ZipArchiveWriter&) = delete;
	ZipArchiveWriter& operator= (const ZipArchiveWriter&) = delete;

	// False, adding nothing, for an empty name or one holding U+0000, a name already added, or
	// once finished.
	bool Add (const std::string& name, std::string bytes);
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
	// The entry's bytes; nothing for an unknown name, an entry of more than maxSize bytes, or
	// data that does not unpack to what the directory says (size and checksum).
	std::optional<std::string> Read (const std::string& name, size_t maxSize);

private:
	struct State;
	std::unique_ptr<State> state;
};

}
