// Reading a project file's text in steps into memory reserved for it, giving back what was read.
#include "Files/StreamedFileText.hpp"

#include <openssl/evp.h>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>

namespace acstub::model {

namespace {

size_t PageSize ()
{
	// Asked of the system once and kept, since Passed needs it on each call.
	static const size_t page = static_cast<size_t> (sysconf (_SC_PAGESIZE));
	return page;
}

}

StreamedFileText::~StreamedFileText ()
{
	Close ();
}

// Returns an empty string on success, otherwise the problem as text. It may be called again on the
// same object: the earlier file is closed first.
std::string StreamedFileText::Open (const std::string& at, std::uintmax_t maxSize)
{
	Close ();
	path = at;
	size = 0;
	failed = false;
	std::error_code error;
	if (!std::filesystem::is_regular_file (path, error))
		return "no project file at " + path;
	file = ::open (path.c_str (), O_RDONLY | O_CLOEXEC);
	struct stat status {};
	// Checks the file actually opened, as the path may lead to something else since the check
	// above.
	if (file < 0 || fstat (file, &status) != 0 || !S_ISREG (status.st_mode)) {
		Close ();
		return "cannot read " + path;
	}
	if (static_cast<std::uintmax_t> (status.st_size) > maxSize) {
		Close ();
		return path + " is too large for a project file";
	}
	size = static_cast<size_t> (status.st_size);
	// Reserved, not taken: a page is memory only once a step is read into it.
	if (size > 0) {
		void* stretch = mmap (nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
		if (stretch == MAP_FAILED) {
			Close ();
			return "cannot read " + path;
		}
		base = static_cast<char*> (stretch);
		// Kept apart from size, which More may lower; Close must unmap the full length.
		reserved = size;
	}
	posix_fadvise (file, 0, 0, POSIX_FADV_SEQUENTIAL);
	digest = EVP_MD_CTX_new ();
	// A digest that cannot start does not fail the opening; Digest then returns an empty string.
	if (digest != nullptr && EVP_DigestInit_ex (digest, EVP_sha256 (), nullptr) != 1)
		StopDigest ();
	return {};
}

size_t StreamedFileText::More (size_t had)
{
	// If more is already read than the caller had, that is handed out before reading further: with
	// had 0 and filled 100 the answer is 100.
	if (file < 0 || failed || had < filled)
		return filled;
	const size_t upTo = std::min (size, filled + Step);
	while (filled < upTo) {
		const ssize_t got = ::read (file, base + filled, upTo - filled);
		if (got < 0 && errno == EINTR)
			continue;
		if (got < 0)
			failed = true;
		// The file became shorter since it was opened: its text ends here.
		if (got <= 0) {
			size = filled;
			break;
		}
		filled += static_cast<size_t> (got);
	}
	return filled;
}

void StreamedFileText::Passed (size_t at)
{
	at = std::min (at, filled);
	// Must come before the pages are given back, or the digest would take in zeros.
	TakeIntoDigest (at);
	// Only whole pages can go. With pages of 4096 bytes, 10000 becomes 8192 and the rest stays
	// readable.
	const size_t upTo = at / PageSize () * PageSize ();
	if (upTo <= dropped)
		return;
	// The pages given back read as zeros from here on: nothing reads them again.
	if (madvise (base + dropped, upTo - dropped, MADV_DONTNEED) == 0)
		dropped = upTo;
}

void StreamedFileText::TakeIntoDigest (size_t upTo)
{
	if (digest == nullptr || upTo <= digested)
		return;
	if (EVP_DigestUpdate (digest, base + digested, upTo - digested) != 1)
		StopDigest ();
	digested = upTo;
}

// Needs the whole text read without error, and works once per opening because the context is
// freed. The result is the raw hash bytes followed by the size in decimal digits.
std::string StreamedFileText::Digest ()
{
	if (digest == nullptr || failed || filled != size)
		return {};
	TakeIntoDigest (filled);
	unsigned char value[EVP_MAX_MD_SIZE];
	unsigned int length = 0;
	const bool done = digest != nullptr && EVP_DigestFinal_ex (digest, value, &length) == 1;
	StopDigest ();
	return done ? std::string (reinterpret_cast<const char*> (value), length) + std::to_string (size) : std::string ();
}

void StreamedFileText::StopDigest ()
{
	if (digest != nullptr)
		EVP_MD_CTX_free (digest);
	digest = nullptr;
}

void StreamedFileText::Close ()
{
	StopDigest ();
	if (base != nullptr)
		munmap (base, reserved);
	if (file >= 0)
		::close (file);
	base = nullptr;
	file = -1;
	reserved = filled = dropped = digested = 0;
}

std::string StreamedFileText::DigestOfFile (const std::string& path, std::uintmax_t maxSize)
{
	StreamedFileText text;
	if (!text.Open (path, maxSize).empty ())
		return {};
	// Ends when a step brings nothing new, at the end of the text or on a read error; after an
	// error Digest returns an empty string.
	for (size_t had = 0; text.More (had) > had; had = text.filled)
		text.Passed (text.filled);
	return text.Digest ();
}

}
