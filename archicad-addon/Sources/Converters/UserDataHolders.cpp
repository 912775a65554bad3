// The holder protocol of the key/value pairs: read, merge, store.
#include "Converters/UserDataHolders.hpp"

#include "ACAPI/APIErrors.hpp"

namespace {

constexpr Int16 PairsLayoutVersion = 1;

}

GSErrCode ReadUserDataPairsOf (const UserDataHolder& holder, UserDataPairList& pairs, GS::UniString& message)
{
	pairs.Clear ();
	API_UserData block {};
	// Set up before the read, so a handle is freed even when the read reports an error.
	UserDataHandleGuard freeData (block);
	const GSErrCode err = holder.read (block);
	if (err == APIERR_NOUSERDATA)
		return NoError;
	if (err != NoError) {
		message = holder.readFailure;
		return err;
	}
	// Must precede the version test: the zeroed block has version 0, which would be refused as a
	// foreign layout although there is nothing to decode.
	if (block.dataHdl == nullptr)
		return NoError;
	if (block.dataVersion != PairsLayoutVersion) {
		message = GS::UniString::Printf (holder.layoutFailure, static_cast<int> (block.dataVersion));
		return APIERR_BADPARS;
	}
	pairs = ParseUserDataPairs (block.dataHdl);
	return NoError;
}

GSErrCode ChangeUserDataPairsOf (const UserDataHolder& holder, const UserDataPairList& pairsToSet,
								 const GS::Array<GS::UniString>& keysToDelete, GS::UniString& message)
{
	UserDataPairList pairs;
	if (const GSErrCode err = ReadUserDataPairsOf (holder, pairs, message); err != NoError)
		return err;
	// Works on the full stored list, because the store below writes the whole payload and pairs
	// left out of it would be lost.
	ApplyUserDataPairChanges (pairs, pairsToSet, keysToDelete);

	API_UserData block {};
	block.dataVersion = PairsLayoutVersion;
	block.platformSign = GS_ACTUAL_PLATFORM_SIGN;
	block.dataHdl = SerializeUserDataPairs (pairs);
	// The serialized handle stays owned here: store only gets a const block, and the guard frees
	// the handle once store has returned.
	UserDataHandleGuard freeData (block);
	if (block.dataHdl == nullptr) {
		message = holder.storeFailure;
		return APIERR_MEMFULL;
	}
	if (const GSErrCode err = holder.store (block); err != NoError) {
		message = holder.storeFailure;
		return err;
	}
	return NoError;
}
