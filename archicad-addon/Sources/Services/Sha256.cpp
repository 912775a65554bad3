// SHA-256 digests of files through OpenSSL's EVP interface.
#include "Services/Sha256.hpp"

#include <openssl/evp.h>

#include <cstdio>
#include <memory>

namespace {

struct Sha256FileCloser {
	void operator() (std::FILE* file) const { std::fclose (file); }
};

struct Sha256ContextFree {
	void operator() (EVP_MD_CTX* context) const { EVP_MD_CTX_free (context); }
};

}

std::string Sha256HexOfFile (const IO::Location& file)
{
	GS::UniString path;
	if (file.ToPath (&path) != NoError || path.IsEmpty ())
		return {};
	std::unique_ptr<std::FILE, Sha256FileCloser> stream (std::fopen (path.ToUTF8 ().c_str (), "rb"));
	if (stream == nullptr)
		return {};
	std::unique_ptr<EVP_MD_CTX, Sha256ContextFree> context (EVP_MD_CTX_new ());
	if (context == nullptr || EVP_DigestInit_ex (context.get (), EVP_sha256 (), nullptr) != 1)
		return {};

	char buffer[65536];
	for (;;) {
		const size_t count = std::fread (buffer, 1, sizeof (buffer), stream.get ());
		if (count > 0 && EVP_DigestUpdate (context.get (), buffer, count) != 1)
			return {};
		if (count < sizeof (buffer)) {
			// A short read is the end or an error; only the end gives a digest.
			if (std::ferror (stream.get ()))
				return {};
			break;
		}
	}

	unsigned char digest[EVP_MAX_MD_SIZE];
	unsigned int length = 0;
	if (EVP_DigestFinal_ex (context.get (), digest, &length) != 1)
		return {};
	static const char hexDigits[] = "0123456789abcdef";
	std::string hex;
	hex.reserve (length * 2);
	for (unsigned int i = 0; i < length; ++i) {
		hex += hexDigits[digest[i] >> 4];
		hex += hexDigits[digest[i] & 0x0F];
	}
	return hex;
}
