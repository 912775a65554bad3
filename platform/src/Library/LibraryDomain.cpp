// The library domain: loaded library parts with their defaults, the ACAPI_LibraryPart calls, and
// the "libraryParts" key of the project file.
#include "Core/DomainHooks.hpp"
#include "Core/FixedText.hpp"
#include "Library/StoredAddParFile.hpp"

#include "GSRoot/MemoryHandles.hpp"
#include "InputOutput/Location.hpp"
#include "StandIn/Calls.hpp"
#include "StandIn/Project.hpp"

#include <algorithm>
#include <cstring>

namespace acstub {

using namespace model;

API_AddParType MakeAddPar (const char* name, API_AddParID type, double value, const GS::UniString& text)
{
	API_AddParType par {};
	par.typeID = type;
	std::strncpy (par.name, name, sizeof (par.name) - 1);
	if (type == APIParT_CString)
		CopyToFixedText (par.value.uStr, text);
	else
		par.value.real = value;
	return par;
}

namespace {

void CopyUnID (char (&target)[API_UnIDLen], const std::string& text)
{
	std::memset (target, 0, sizeof (target));
	std::memcpy (target, text.data (), std::min (text.size (), sizeof (target) - 1));
}

std::string FreshUnID ()
{
	return "{" + GuidText (NewGuid ()) + "}-{" + GuidText (NewGuid ()) + "}";
}

}

Int32 AddLibraryPart (API_LibTypeID kind, const GS::UniString& name, double a, double b,
					  const std::vector<StoredAddPar>& params, const char* ownUnID, const char* parentUnID)
{
	Session& session = TheSession ();
	Lock lock (session.mutex);
	LibraryPartData data;
	data.part = {};
	data.part.typeID = kind;
	data.part.index = static_cast<Int32> (session.project.libraryParts.size ()) + 1;
	CopyToFixedText (data.part.docu_UName, name);
	CopyUnID (data.part.ownUnID, ownUnID != nullptr ? std::string (ownUnID) : FreshUnID ());
	CopyUnID (data.part.parentUnID, parentUnID != nullptr ? std::string (parentUnID) : FreshUnID ());
	data.a = a;
	data.b = b;
	data.params = params;
	session.project.libraryParts.push_back (data);
	return data.part.index;
}

std::vector<StoredAddPar> LibraryPartDefaults (Int32 libInd)
{
	Session& session = TheSession ();
	Lock lock (session.mutex);
	const auto& parts = session.project.libraryParts;
	if (libInd < 1 || static_cast<size_t> (libInd) > parts.size ())
		return {};
	const LibraryPartData& part = parts[static_cast<size_t> (libInd) - 1];
	std::vector<StoredAddPar> params { MakeAddPar ("A", APIParT_Length, part.a), MakeAddPar ("B", APIParT_Length, part.b) };
	params.insert (params.end (), part.params.begin (), part.params.end ());
	for (size_t i = 0; i < params.size (); ++i)
		params[i].index = static_cast<short> (i);
	return params;
}

}

namespace acstub::model {

// ObjectCalls.cpp
void SaveLibraryPartPlacement (const LibraryPartData& data, Json& json);
void LoadLibraryPartPlacement (const Json& json, const std::string& where, LibraryPartData& data);

Json LibraryParToJson (const StoredAddPar& par)
{
	Json json = { { "name", std::string (par.name, strnlen (par.name, sizeof (par.name))) }, { "typeID", par.typeID } };
	if (par.typeID == APIParT_CString || par.typeID == APIParT_Title)
		json["value"] = Units (par.value.uStr, API_UniLongNameLen);
	else
		json["value"] = par.value.real;
	// Only when there is one, so the parts written before descriptions read the same.
	if (par.uDescname[0] != 0)
		json["description"] = Units (par.uDescname, API_UniLongNameLen);
	AddParExtrasToJson (par, json);
	return json;
}

StoredAddPar LibraryParFromJson (const Json& json, const std::string& where)
{
	const std::string name = ReadText (Member (json, "name", where), where + ".name");
	const auto type = static_cast<API_AddParID> (ReadIntegerValue<Int32> (Member (json, "typeID", where), where + ".typeID"));
	const Json& value = Member (json, "value", where);
	StoredAddPar par;
	if (type == APIParT_CString || type == APIParT_Title) {
		par = MakeAddPar (name.c_str (), type, 0.0);
		CopyToFixedText (par.value.uStr, GS::UniString (ReadText (value, where + ".value")));
	} else {
		par = MakeAddPar (name.c_str (), type, ReadNumber (value, where + ".value"));
	}
	if (json.contains ("description"))
		CopyToFixedText (par.uDescname, GS::UniString (ReadText (json["description"], where + ".description")));
	AddParExtrasFromJson (json, where, par);
	return par;
}

namespace {

const LibraryPartData* FindLibraryPart (const ProjectState& project, Int32 index)
{
	if (index < 1 || static_cast<size_t> (index) > project.libraryParts.size ())
		return nullptr;
	return &project.libraryParts[static_cast<size_t> (index) - 1];
}

void SaveLibraryParts (const ProjectState& project, short, Json& file)
{
	if (project.libraryParts.empty ())
		return;
	Json& parts = file["libraryParts"] = Json::array ();
	for (const LibraryPartData& data : project.libraryParts) {
		Json params = Json::array ();
		for (const StoredAddPar& par : data.params)
			params.push_back (LibraryParToJson (par));
		parts.push_back ({ { "kind", data.part.typeID }, { "name", Units (data.part.docu_UName, API_UniLibPartNameLen) },
						   { "ownUnID", std::string (data.part.ownUnID) }, { "parentUnID", std::string (data.part.parentUnID) },
						   { "a", data.a }, { "b", data.b }, { "params", params } });
		SaveLibraryPartPlacement (data, parts.back ());
		PartScriptToJson (data, parts.back ());
	}
}

void LoadLibraryParts (const Json& file, ProjectState& project, short&)
{
	ForEachListed (file, "libraryParts", [&] (const Json& json, const std::string& where) {
		LibraryPartData data;
		data.part = {};
		data.part.typeID = static_cast<API_LibTypeID> (ReadIntegerValue<Int32> (Member (json, "kind", where), where + ".kind"));
		data.part.index = static_cast<Int32> (project.libraryParts.size ()) + 1;
		CopyToFixedText (data.part.docu_UName, GS::UniString (ReadText (Member (json, "name", where), where + ".name")));
		CopyUnID (data.part.ownUnID, ReadText (Member (json, "ownUnID", where), where + ".ownUnID"));
		CopyUnID (data.part.parentUnID, ReadText (Member (json, "parentUnID", where), where + ".parentUnID"));
		data.a = ReadNumber (Member (json, "a", where), where + ".a");
		data.b = ReadNumber (Member (json, "b", where), where + ".b");
		ForEachListed (json, "params", [&] (const Json& par, const std::string& parWhere) { data.params.push_back (LibraryParFromJson (par, parWhere)); });
		LoadLibraryPartPlacement (json, where, data);
		PartScriptFromJson (json, where, data);
		project.libraryParts.push_back (data);
	});
}

bool SameUnits (const GS::uchar_t* a, const GS::uchar_t* b, size_t length)
{
	for (size_t i = 0; i < length; ++i) {
		if (a[i] != b[i])
			return false;
		if (a[i] == 0)
			return true;
	}
	return true;
}

const LibraryPartData* SearchLibraryPart (const ProjectState& project, const API_LibPart& wanted)
{
	if (wanted.docu_UName[0] != 0)
		for (const LibraryPartData& data : project.libraryParts)
			if ((wanted.typeID == API_ZombieLibID || wanted.typeID == data.part.typeID) &&
				SameUnits (wanted.docu_UName, data.part.docu_UName, API_UniLibPartNameLen))
				return &data;
	// A part renamed in its library is still the part of its unique id.
	if (wanted.ownUnID[0] != 0)
		for (const LibraryPartData& data : project.libraryParts)
			if (strncmp (wanted.ownUnID, data.part.ownUnID, API_UnIDLen) == 0)
				return &data;
	return nullptr;
}

// The part's file in the built-in library, a new location that the caller deletes.
IO::Location* NewLibraryPartLocation (const LibraryPartData& data)
{
	return new IO::Location (GS::UniString (("/Library/" + Units (data.part.docu_UName, API_UniLibPartNameLen) + ".gsm").c_str ()));
}

// After the attributes and navigator; the elements name parts by index only, so the rank is free.
// The parts Archicad's built-in library offers: those the sample project is built from, in its order.
const std::vector<LibraryPartData>& BuiltInLibraryParts ()
{
	static const std::vector<LibraryPartData> parts = [] {
		ProjectState project;
		short story = 0;
		LoadLibraryParts (Json::parse (SampleProjectText ()), project, story);
		return project.libraryParts;
	}();
	return parts;
}

const DomainRegistration LibraryDomain ({ "libraryParts", 250, nullptr, nullptr, SaveLibraryParts, LoadLibraryParts, nullptr });

}

}

using namespace acstub::model;

GSErrCode ACAPI_LibraryPart_Get (API_LibPart* libPart)
{
	if (GSErrCode err = acstub::CallWithKey ("ACAPI_LibraryPart_Get", [&] { return libPart == nullptr ? std::string () : std::to_string (libPart->index); }))
		return err;
	if (libPart == nullptr)
		return APIERR_BADPARS;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	const LibraryPartData* data = FindLibraryPart (session.project, libPart->index);
	if (data == nullptr)
		return APIERR_BADINDEX;
	*libPart = data->part;
	libPart->location = NewLibraryPartLocation (*data);
	return NoError;
}

GSErrCode ACAPI_LibraryPart_GetParams (Int32 libInd, double* a, double* b, Int32* addParNum, API_AddParType*** addPars)
{
	if (GSErrCode err = acstub::CallWithKey ("ACAPI_LibraryPart_GetParams", [&] { return std::to_string (libInd); }))
		return err;
	if (a == nullptr || b == nullptr || addParNum == nullptr || addPars == nullptr)
		return APIERR_BADPARS;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	const LibraryPartData* data = FindLibraryPart (session.project, libInd);
	if (data == nullptr)
		return APIERR_BADINDEX;
	API_AddParType** handle = nullptr;
	if (GSErrCode err = acstub::StoredParsToHandle (acstub::LibraryPartDefaults (libInd), &handle); err != NoError)
		return err;
	*a = data->a;
	*b = data->b;
	*addParNum = handle == nullptr ? 0 : static_cast<Int32> (BMGetHandleSize (reinterpret_cast<GSConstHandle> (handle)) / sizeof (API_AddParType));
	*addPars = handle;
	return NoError;
}

GSErrCode ACAPI_DisposeAddParHdl (API_AddParType*** addPars)
{
	// An injected failure is answered, but the list is released all the same, as the memo
	// disposal does: a caller has no way to release it otherwise.
	const GSErrCode err = acstub::Call ("ACAPI_DisposeAddParHdl");
	if (addPars == nullptr)
		return err != NoError ? err : APIERR_BADPARS;
	// The records' array and description handles go with the list.
	acstub::DisposeAddParHandle (addPars);
	return err;
}

GSErrCode ACAPI_LibraryPart_Search (API_LibPart* ancestor, bool createIfMissing, bool /*onlyPlaceable*/)
{
	if (GSErrCode err = acstub::CallWithKey ("ACAPI_LibraryPart_Search", [&] {
			return ancestor == nullptr ? std::string () : Units (ancestor->docu_UName, API_UniLibPartNameLen);
		}))
		return err;
	if (ancestor == nullptr)
		return APIERR_BADPARS;
	if (createIfMissing)
		return APIERR_NOTSUPPORTED;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	const LibraryPartData* data = SearchLibraryPart (session.project, *ancestor);
	if (data == nullptr)
		return APIERR_BADNAME;
	*ancestor = data->part;
	ancestor->location = NewLibraryPartLocation (*data);
	return NoError;
}

namespace acstub {

void NewProject ()
{
	ResetProject ();
	Session& session = model::TheSession ();
	Lock lock (session.mutex);
	session.project.libraryParts = model::BuiltInLibraryParts ();
}

}
