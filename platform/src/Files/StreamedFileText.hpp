// A project file's text read from the file as the reader comes to it, into one stretch of memory
// reserved for the whole file, and handed back to the system as the reader passes it: a large file
// is never held whole (at 100k elements, 163 MB beside the open project and the elements read).
// Internal to acplatform.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

typedef struct evp_md_ctx_st EVP_MD_CTX;

namespace acstub::model {

class StreamedFileText {
public:
	// How much is read from the file at a time, and how often the pages passed are given back.
	static constexpr size_t Step = size_t (2) << 20;

	StreamedFileText () = default;
	~StreamedFileText ();
	StreamedFileText (const StreamedFileText&) = delete;
	StreamedFileText& operator= (const StreamedFileText&) = delete;

	// Opens the file at path for reading; empty on success, else what is wrong with it.
	std::string Open (const std::string& path, std::uintmax_t maxSize);
	const std::string& Path () const { return path; }
	// The file's size as it was opened.
	size_t Size () const { return size; }
	// What is read so far, in the one stretch that the rest is read into after it.
	std::string_view Read () const { return { base, filled }; }
	// Reads another step when the reader has come to the end of what is read (had); answers the
	// length read now, had itself where the file ends or a read failed.
	size_t More (size_t had);
	// The reader reads nothing before at again: the digest takes it and its pages are given back.
	void Passed (size_t at);
	// Whether a read of the file failed: what was read is not the whole file.
	bool Failed () const { return failed; }

	// The text's digest as a text in memory gives it (sha256, then the size), once it is read to its
	// end; empty when the digest was stopped or failed, or the text is not read to its end.
	std::string Digest ();
	void StopDigest ();
	// Gives the text back; nothing is read after it.
	void Close ();

	// The digest of the file at path read through, or empty when it cannot be read.
	static std::string DigestOfFile (const std::string& path, std::uintmax_t maxSize);

private:
	void TakeIntoDigest (size_t upTo);

	std::string path;
	int         file = -1;
	char*       base = nullptr;		// the stretch reserved for the whole file
	size_t      reserved = 0;		// its length
	size_t      size = 0;
	size_t      filled = 0;			// the bytes read into it
	size_t      dropped = 0;		// the bytes before it are given back (a page boundary)
	size_t      digested = 0;		// the bytes the digest has taken
	EVP_MD_CTX* digest = nullptr;
	bool        failed = false;
};

}
