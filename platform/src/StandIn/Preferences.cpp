// The preferences store: one record (version and bytes) per add-on, kept in the data folder so
// that a later run on the same folder reads it back.
#include "ACAPI/APIPreferences.hpp"
#include "ACAPI/APIErrors.hpp"
#include "StandIn/Calls.hpp"
#include "StandIn/State.hpp"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

namespace acstub {

namespace {

// File layout: the magic, the version (Int32), the size (Int64), both little-endian as the
// hosts that run the stand-in store them, then the bytes.
constexpr char PrefMagic[8] = { 'A', 'C', 'P', 'R', 'E', 'F', 'S', '1' };
constexpr size_t PrefHeaderSize = sizeof (PrefMagic) + sizeof (Int32) + sizeof (Int64);

std::string PrefAddOnKey ()
{
	std::string name;
	{
		std::lock_guard lock (TheApp ().mutex);
		name = TheApp ().addOn.name;
	}
	std::string key;
	for (char c : name) {
		const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_' || c == '.';
		key += plain ? c : '_';
	}
	if (key.empty () || key[0] == '.')
		key = "AddOn" + key;
	return key;
}

std::filesystem::path PrefFile ()
{
	return std::filesystem::path (GetSpecialFolder ("Preferences")) / (PrefAddOnKey () + ".prefs");
}

struct PrefHeader {
	Int32 version = 0;
	Int64 size = 0;
};

enum class PrefRead { Missing, Damaged, Ok };

PrefRead PrefReadHeader (std::ifstream& stream, PrefHeader* header)
{
	char bytes[PrefHeaderSize];
	if (!stream.read (bytes, sizeof (bytes)) || std::memcmp (bytes, PrefMagic, sizeof (PrefMagic)) != 0)
		return PrefRead::Damaged;
	std::memcpy (&header->version, bytes + sizeof (PrefMagic), sizeof (Int32));
	std::memcpy (&header->size, bytes + sizeof (PrefMagic) + sizeof (Int32), sizeof (Int64));
	return PrefRead::Ok;
}

bool PrefWriteAll (int fd, const char* data, size_t size)
{
	while (size > 0) {
		const ssize_t written = ::write (fd, data, size);
		if (written < 0) {
			if (errno == EINTR)
				continue;
			return false;
		}
		data += written;
		size -= size_t (written);
	}
	return true;
}

}

void ClearPreferences ()
{
	std::error_code ec;
	std::filesystem::remove (PrefFile (), ec);
}

}

GSErrCode ACAPI_GetPreferences (Int32* version, GSSize* nByte, void* data)
{
	if (GSErrCode err = acstub::Call ("ACAPI_GetPreferences", data == nullptr ? "size" : "data"))
		return err;
	if (version == nullptr || nByte == nullptr)
		return APIERR_BADPARS;
	const GSSize room = *nByte;
	*version = 0;
	*nByte = 0;
	std::ifstream stream (acstub::PrefFile (), std::ios::binary);
	if (!stream)
		return NoError;		// no record yet
	acstub::PrefHeader header;
	if (acstub::PrefReadHeader (stream, &header) != acstub::PrefRead::Ok)
		return APIERR_GENERAL;
	if (data == nullptr) {
		*version = header.version;
		*nByte = header.size;
		return NoError;
	}
	if (header.size < 0 || room < header.size)
		return APIERR_BADPARS;
	if (header.size > 0 && !stream.read (static_cast<char*> (data), std::streamsize (header.size)))
		return APIERR_GENERAL;		// the file holds fewer bytes than its header says
	*version = header.version;
	*nByte = header.size;
	return NoError;
}

GSErrCode ACAPI_SetPreferences (Int32 version, GSSize nByte, const void* data)
{
	if (GSErrCode err = acstub::Call ("ACAPI_SetPreferences", std::to_string (version) + ":" + std::to_string (nByte)))
		return err;
	if (nByte < 0 || (data == nullptr && nByte > 0))
		return APIERR_BADPARS;
	const std::filesystem::path file = acstub::PrefFile ();
	// Written beside the record and renamed over it, so a failed write never leaves half a record.
	const std::filesystem::path temporary = file.string () + ".new";
	const int fd = ::open (temporary.c_str (), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
	if (fd < 0)
		return APIERR_GENERAL;
	char header[acstub::PrefHeaderSize];
	std::memcpy (header, acstub::PrefMagic, sizeof (acstub::PrefMagic));
	std::memcpy (header + sizeof (acstub::PrefMagic), &version, sizeof (Int32));
	const Int64 size = nByte;
	std::memcpy (header + sizeof (acstub::PrefMagic) + sizeof (Int32), &size, sizeof (Int64));
	bool ok = acstub::PrefWriteAll (fd, header, sizeof (header)) &&
			  (nByte == 0 || acstub::PrefWriteAll (fd, static_cast<const char*> (data), size_t (nByte)));
	ok = ::close (fd) == 0 && ok;
	std::error_code ec;
	if (ok)
		std::filesystem::rename (temporary, file, ec);
	if (!ok || ec) {
		std::filesystem::remove (temporary, ec);
		return APIERR_GENERAL;
	}
	return NoError;
}
