/*
 * Converts user data blocks between the caller's record with its memory handle, the stored form
 * with a byte vector, and a JSON object. Taking copies the bytes out of the handle and handing out
 * allocates a new one, so the project and its callers never share memory. The hasData flag travels
 * apart from the bytes, which keeps an empty handle distinct from no handle in every form.
 * Malformed JSON ends in an exception that names the place given by the caller.
 */
#include "Core/StoredUserData.hpp"

#include "GSRoot/MemoryHandles.hpp"

#include <cstring>

namespace acstub::model {

namespace {

std::string HexOf (const std::vector<char>& bytes)
{
	static const char digits[] = "0123456789abcdef";
	std::string hex;
	hex.reserve (bytes.size () * 2);
	for (char byte : bytes) {
		hex += digits[(static_cast<unsigned char> (byte) >> 4) & 0xF];
		hex += digits[static_cast<unsigned char> (byte) & 0xF];
	}
	return hex;
}

std::vector<char> BytesOfHex (const std::string& hex, const std::string& where)
{
	if (hex.size () % 2 != 0)
		throw std::runtime_error (where + ": expected an even number of hex digits");
	std::vector<char> bytes;
	bytes.reserve (hex.size () / 2);
	for (size_t i = 0; i < hex.size (); i += 2) {
		const std::string pair = hex.substr (i, 2);
		// Both characters are checked first because stoi would take "+5" or "5g" as 5 without
		// complaint.
		if (pair.find_first_not_of ("0123456789abcdefABCDEF") != std::string::npos)
			throw std::runtime_error (where + ": expected hex digits");
		bytes.push_back (static_cast<char> (std::stoi (pair, nullptr, 16)));
	}
	return bytes;
}

}

StoredUserData TakeUserDataBlock (const API_UserData& block)
{
	StoredUserData stored;
	stored.dataVersion = block.dataVersion;
	stored.platformSign = block.platformSign;
	stored.flags = block.flags;
	stored.hasData = block.dataHdl != nullptr;
	if (stored.hasData) {
		const GSSize size = BMGetHandleSize (block.dataHdl);
		// An empty handle leaves no bytes, but hasData stays true.
		if (size > 0)
			stored.data.assign (*block.dataHdl, *block.dataHdl + size);
	}
	return stored;
}

GSErrCode HandOutUserDataBlock (const StoredUserData& stored, API_UserData& block)
{
	block = API_UserData {};
	if (stored.hasData) {
		block.dataHdl = BMAllocateHandle (static_cast<GSSize> (stored.data.size ()), ALLOCATE_CLEAR, 0);
		if (block.dataHdl == nullptr)
			return APIERR_MEMFULL;
		// An empty vector may return a null data pointer, which memcpy must not get even for zero
		// bytes.
		if (!stored.data.empty ())
			std::memcpy (*block.dataHdl, stored.data.data (), stored.data.size ());
	}
	block.dataVersion = stored.dataVersion;
	block.platformSign = stored.platformSign;
	block.flags = stored.flags;
	return NoError;
}

Json UserDataBlockToJson (const StoredUserData& stored)
{
	Json block = { { "dataVersion", stored.dataVersion }, { "platformSign", stored.platformSign }, { "flags", stored.flags } };
	// Empty data is still written, as an empty string, so reading it back sets hasData again.
	if (stored.hasData)
		block["dataHex"] = HexOf (stored.data);
	return block;
}

StoredUserData UserDataBlockFromJson (const Json& block, const std::string& where)
{
	if (!block.is_object ())
		throw std::runtime_error (where + ": expected an object");
	StoredUserData stored;
	stored.dataVersion = block.contains ("dataVersion") ? ReadIntegerValue<Int16> (block["dataVersion"], where + ".dataVersion") : 0;
	stored.platformSign = block.contains ("platformSign") ? ReadIntegerValue<UInt16> (block["platformSign"], where + ".platformSign") : 0;
	stored.flags = block.contains ("flags") ? ReadIntegerValue<UInt32> (block["flags"], where + ".flags") : 0;
	// When both keys are present, the hex form wins and the text is ignored.
	if (block.contains ("dataHex")) {
		stored.hasData = true;
		stored.data = BytesOfHex (ReadText (block["dataHex"], where + ".dataHex"), where + ".dataHex");
	} else if (block.contains ("data")) {
		stored.hasData = true;
		const std::string text = ReadText (block["data"], where + ".data");
		stored.data.assign (text.begin (), text.end ());
	}
	return stored;
}

}
