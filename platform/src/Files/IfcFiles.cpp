// IFC files: the project's export translators, saving as IFC with one of them, and Archicad's IFC
// add-on behind add-on communication, which opens, merges and saves IFC files without a named
// translator. Writing is IfcWriting.cpp, reading IfcReading.cpp, the elements' places and bodies
// IfcGeometry.cpp.
#include "Files/IfcFilesInternal.hpp"
#include "Files/IfcStep.hpp"
#include "Files/ProjectFile.hpp"
#include "Files/ZipArchive.hpp"
#include "MEP/MEPExchange.hpp"
#include "Elements/Hierarchy.hpp"
#include "ObjectAPI/IfcIdentity.hpp"
#include "ObjectAPI/IfcPropertySets.hpp"
#include "GSRoot/Utf.hpp"
#include "Core/DomainHooks.hpp"
#include "Elements/ElementStore.hpp"
#include "Elements/HotlinkInstances.hpp"
#include "Elements/OpeningMarkers.hpp"
#include "Elements/WallHosting.hpp"

#include "ACAPI/APIAddOnCommunication.hpp"
#include "ACAPI/APIErrors.hpp"
#include "ACAPI/APIIFC.hpp"
#include "ACAPI/APIProjectEvents.hpp"
#include "ACAPI/APIProjectOperations.hpp"
#include "GSRoot/MemoryHandles.hpp"
#include "InputOutput/Location.hpp"
#include "StandIn/Calls.hpp"
#include "StandIn/Host.hpp"
#include "StandIn/Ifc.hpp"
#include "StandIn/Project.hpp"
#include "StandIn/Selection.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <numbers>
#include <optional>
#include <set>
#include <sstream>
#include <variant>

namespace acstub {

using namespace model;

namespace {

// ---- translators ---------------------------------------------------------------------------

using Schema = IfcTranslatorData::Schema;

// The units a translator may write lengths in, by their IFC names.
constexpr std::pair<const char*, double> IfcLengthUnits[] = { { "METRE", 1.0 }, { "CENTIMETRE", 0.01 }, { "MILLIMETRE", 0.001 } };

// The match is exact and case-sensitive: "MILLIMETRE" gives 0.001, while "millimetre" gives none,
// which the callers here turn into an error.
std::optional<double> IfcUnitNamed (const std::string& name)
{
	for (const auto& [unit, metres] : IfcLengthUnits)
		if (name == unit)
			return metres;
	return std::nullopt;
}

std::string IfcUnitName (double metres)
{
	// Comparing doubles for equality works because IfcUnitNamed hands out these very factors; one
	// that is not in the table is written as METRE.
	for (const auto& [unit, factor] : IfcLengthUnits)
		if (factor == metres)
			return unit;
	return "METRE";
}

std::optional<Schema> IfcSchemaNamed (const std::string& name)
{
	if (name == "IFC4")
		return Schema::Ifc4;
	if (name == "IFC2X3")
		return Schema::Ifc2x3;
	return std::nullopt;
}

// A new project's translators; the structural one writes IFC2X3 in millimetres, as analysis
// programs take it.
std::vector<IfcTranslatorData> IfcDefaultTranslators ()
{
	return { { "Preview Translator" }, { "General Translator" }, { "Reference View Translator" },
			 { "Structural Analysis Translator", Schema::Ifc2x3, 0.001 } };
}

void IfcApplyDefaults (Session& session)
{
	session.project.ifcExportTranslators = IfcDefaultTranslators ();
}

// The file keeps the list only once it differs from a new project's; a translator of IFC4 in
// metres by its name alone.
void IfcSaveTranslators (const ProjectState& project, short, Json& file)
{
	if (project.ifcExportTranslators == IfcDefaultTranslators ())
		return;
	Json translators = Json::array ();
	for (const IfcTranslatorData& translator : project.ifcExportTranslators) {
		// A bare name is read back with the member defaults of IfcTranslatorData, so this short
		// form holds only while those are IFC4 and 1.0; other defaults would change such
		// translators on a save and load.
		if (translator.schema == Schema::Ifc4 && translator.metresPerUnit == 1.0)
			translators.push_back (translator.name.ToUTF8 ());
		else
			translators.push_back ({ { "name", translator.name.ToUTF8 () }, { "schema", translator.schema == Schema::Ifc2x3 ? "IFC2X3" : "IFC4" },
									 { "lengthUnit", IfcUnitName (translator.metresPerUnit) } });
	}
	file["ifcExportTranslators"] = std::move (translators);
}

// A file without the list has those of a new project.
void IfcLoadTranslators (const Json& file, ProjectState& project, short&)
{
	if (!file.contains ("ifcExportTranslators")) {
		project.ifcExportTranslators = IfcDefaultTranslators ();
		return;
	}
	// Filled apart and moved in at the end, so an entry that throws halfway leaves the project's
	// list as it was.
	std::vector<IfcTranslatorData> translators;
	ForEachListed (file, "ifcExportTranslators", [&] (const Json& item, const std::string& where) {
		if (!item.is_object ()) {
			translators.push_back ({ GS::UniString (ReadText (item, where).c_str ()) });
			return;
		}
		IfcTranslatorData translator { GS::UniString (ReadText (Member (item, "name", where), where + ".name").c_str ()) };
		const std::optional<Schema> schema = IfcSchemaNamed (ReadText (Member (item, "schema", where), where + ".schema"));
		const std::optional<double> unit = IfcUnitNamed (ReadText (Member (item, "lengthUnit", where), where + ".lengthUnit"));
		if (!schema.has_value () || !unit.has_value ())
			throw std::runtime_error (where + ": not a schema and length unit of IFC export translators");
		translator.schema = *schema;
		translator.metresPerUnit = *unit;
		translators.push_back (std::move (translator));
	});
	project.ifcExportTranslators = std::move (translators);
}

const DomainRegistration IfcDomain ({ "ifcExportTranslators", 870, IfcApplyDefaults, nullptr, IfcSaveTranslators, IfcLoadTranslators, nullptr, nullptr });

// The inner reference names the translator by its place in the list.
GSHandle IfcTranslatorBlock (Int32 position)
{
	GSHandle block = BMAllocateHandle (sizeof (Int32), 0, 0);
	if (block != nullptr)
		std::memcpy (*block, &position, sizeof (Int32));
	return block;
}

std::optional<Int32> IfcTranslatorPosition (GSConstHandle block)
{
	// The size is checked before the bytes are copied, so a null block or one of another size
	// gives none instead of a read past its end. A block of the right size can still hold any
	// number, so callers check the range.
	if (block == nullptr || BMGetHandleSize (block) != static_cast<GSSize> (sizeof (Int32)))
		return std::nullopt;
	Int32 position = 0;
	std::memcpy (&position, *block, sizeof (Int32));
	return position;
}

}

bool IfcProjectOpen ()
{
	Session& session = TheSession ();
	Lock lock (session.mutex);
	// The answer holds only while the lock does, so code that goes on to use the project must test
	// projectOpen under its own lock, as ACAPI_IFC_GetIFCRelationshipData does.
	return session.projectOpen;
}

std::string IfcPath (const IO::Location* location)
{
	if (location == nullptr)
		return {};
	GS::UniString path;
	location->ToPath (&path);
	return path.ToUTF8 ();
}

bool IfcUsablePath (const std::string& path)
{
	// The NUL test is there because system calls end a path at its first NUL, so a longer text
	// would name another file; a relative path would depend on the process's current directory.
	return !path.empty () && path.find ('\0') == std::string::npos && std::filesystem::path (path).is_absolute ();
}

namespace {

// The unit's decimal exponent when it is 10^k metres (k of -18 to 18), else none.
std::optional<int> DecimalExponentOf (double metresPerUnit)
{
	static constexpr double tens[] = { 1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18 };
	// Testing for equality is enough: powers of ten up to 1e18 are exact doubles, and 1.0 /
	// tens[k] is the double nearest to 10^-k, the same one the literal gives. So 0.001 matches at
	// k = 3 and returns -3, while 0.3048 gives none.
	for (int k = 0; k < 19; ++k) {
		if (metresPerUnit == tens[k])
			return k;
		if (metresPerUnit == 1.0 / tens[k])
			return -k;
	}
	return std::nullopt;
}

}

double IfcInMetres (double value, int power, double metresPerUnit)
{
	return IfcInMetres (value, std::string_view (), power, metresPerUnit);
}

// The power is that of the length unit: 1 for a length, 2 for an area, 3 for a volume, 0 for a
// number without one. Plain multiplication comes last, since no double holds 0.001 exactly and the
// product can miss the double nearest to the true decimal.
double IfcInMetres (double value, std::string_view spelled, int power, double metresPerUnit)
{
	if (power == 0 || metresPerUnit == 1.0 || !std::isfinite (value))
		return value;
	const std::optional<int> exponent = DecimalExponentOf (metresPerUnit);
	if (!exponent.has_value ())
		return value * std::pow (metresPerUnit, power);
	// For millimetres the exponent is -3, so an area (power 2) is shifted by -6 and 2500000
	// becomes 2.5.
	const int shift = *exponent * power;
	// The digits as spelled come first, because a value read from them has already been rounded
	// once.
	if (!spelled.empty ())
		if (const std::optional<double> metres = step::ShiftedDecimal (spelled, shift))
			return *metres;
	// Whole numbers below 2^53 and the powers in this table are exact doubles, so the one division
	// or multiplication is the only rounding. That is why a negative shift divides: 2100 at shift
	// -3 is 2100 / 1000, the double nearest to 2.1.
	static constexpr double tens[] = { 1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18 };
	// A whole number of units scales by one correctly rounded step.
	if (std::fabs (value) < 9007199254740992.0 && value == std::floor (value) && std::abs (shift) < 19)
		return shift < 0 ? value / tens[-shift] : value * tens[shift];
	// Otherwise the shortest decimal that reads as the number is shifted and read once.
	char text[64];
	// Without a precision, to_chars writes the fewest digits that read back as the same double, at
	// most 24 characters here. So 1234.5 is written as 1.2345e+03, and a shift of -3 makes it
	// 1.2345.
	const auto written = std::to_chars (text, text + sizeof (text), value, std::chars_format::scientific);
	if (written.ec == std::errc ())
		if (const std::optional<double> metres = step::ShiftedDecimal (std::string_view (text, static_cast<size_t> (written.ptr - text)), shift))
			return *metres;
	return value * std::pow (metresPerUnit, power);
}

namespace {

// The IFC add-on's parameter record.
struct IfcOperationRecord {
	Int16         fileType;		// 1 ifc, 2 ifcxml, 3 ifczip, 4 ifcxmlzip
	Int16         method;		// 1 open, 2 merge, 4 save
	Int32         saveFileType;
	IO::Location* file;
	void*         reserved1;
	IO::Name*     fileName;
	Int16         flag;
	char          reserved2[78];
};
// The record is read straight from the memory a caller passes, so its layout is a contract: with
// 8-byte pointers flag ends at byte 34, and the 78 reserved bytes bring the size to 112. A change
// that moves one of the fields named here stops the build.
static_assert (sizeof (IfcOperationRecord) == 112);
static_assert (offsetof (IfcOperationRecord, method) == 2 && offsetof (IfcOperationRecord, saveFileType) == 4);
static_assert (offsetof (IfcOperationRecord, file) == 8 && offsetof (IfcOperationRecord, fileName) == 24 && offsetof (IfcOperationRecord, flag) == 32);

constexpr UInt32 IfcAddOnDeveloperId = 1198731108;
constexpr UInt32 IfcAddOnLocalId = 138575850;
constexpr GSType IfcOperationCommand = 0x49464349;	// 'IFCI'

// The add-on saves with the translator that its Save dialog offers first after the preview one; a
// project without translators saves as IFC4 in metres.
IfcTranslatorData IfcDialogTranslator ()
{
	Session& session = TheSession ();
	Lock lock (session.mutex);
	// The translator is copied out under the lock, so a later change of the list cannot reach the
	// save that uses it. A list of one entry gives that one.
	const std::vector<IfcTranslatorData>& translators = session.project.ifcExportTranslators;
	if (translators.empty ())
		return {};
	return translators.size () > 1 ? translators[1] : translators[0];
}

GSErrCode IfcRunOperation (const IfcOperationRecord& record)
{
	if (record.file == nullptr)
		return APIERR_BADPARS;
	const std::string path = IfcPath (record.file);
	// The stand-in's IFC add-on reads and writes STEP files only, not ifcXML.
	if (record.fileType == 2 || record.fileType == 4)
		return APIERR_NOTSUPPORTED;
	// What remains is 1 for a plain STEP file and 3 for a zipped one; only saving passes the
	// difference on, opening and merging get just the path.
	if (record.fileType != 1 && record.fileType != 3)
		return APIERR_BADPARS;
	switch (record.method) {
		case 1: return IfcOpenOrMerge (path, false);
		case 2: return IfcOpenOrMerge (path, true);
		case 4: {
			const IfcTranslatorData translator = IfcDialogTranslator ();
			// The 2 stands where ACAPI_ProjectOperation_Save passes elementsToExport, so the
			// add-on's saves have a fixed choice of elements.
			return IfcWrite (path, record.fileType == 3, 2, translator, translator.name.ToUTF8 ());
		}
		default: return APIERR_BADPARS;
	}
}

}

// Returns an empty text on success, else what is wrong with the first bad translator. All are
// checked before the lock is taken, so a refused list leaves the project's translators as they
// were. An empty list is accepted.
std::string SetIfcExportTranslators (const std::vector<IfcExportTranslator>& translators)
{
	std::vector<IfcTranslatorData> made;
	for (const IfcExportTranslator& translator : translators) {
		const std::optional<Schema> schema = IfcSchemaNamed (translator.schema);
		const std::optional<double> unit = IfcUnitNamed (translator.lengthUnit);
		if (!schema.has_value ())
			return "the schema \"" + translator.schema + "\" is neither IFC4 nor IFC2X3";
		if (!unit.has_value ())
			return "the length unit \"" + translator.lengthUnit + "\" is not METRE, CENTIMETRE or MILLIMETRE";
		made.push_back ({ GS::UniString (translator.name.c_str ()), *schema, *unit });
	}
	Session& session = TheSession ();
	Lock lock (session.mutex);
	session.project.ifcExportTranslators = std::move (made);
	return {};
}

// Hands back a copy, since a reference into the list could dangle once the lock is released.
// Positions count from 0, and one outside the list gives none.
std::optional<IfcTranslatorData> IfcTranslatorAt (Int32 position)
{
	Session& session = TheSession ();
	Lock lock (session.mutex);
	const std::vector<IfcTranslatorData>& translators = session.project.ifcExportTranslators;
	if (position < 0 || static_cast<size_t> (position) >= translators.size ())
		return std::nullopt;
	return translators[position];
}

// The names keep the list's order, so an index into the result is the position that
// IfcTranslatorBlock stores.
std::vector<std::string> GetIfcExportTranslators ()
{
	Session& session = TheSession ();
	Lock lock (session.mutex);
	std::vector<std::string> names;
	for (const IfcTranslatorData& translator : session.project.ifcExportTranslators)
		names.push_back (translator.name.ToUTF8 ());
	return names;
}

}

using namespace acstub;

// Here silentMode goes into the call's key and nowhere else. The checks run from module to command
// to parameters, so a call with several mistakes reports the first of these.
GSErrCode ACAPI_AddOnAddOnCommunication_Call (const API_ModulID* mdid, GSType cmdID, Int32 cmdVersion, GSHandle params, GSPtr, bool silentMode)
{
	if (GSErrCode err = CallWithKey ("ACAPI_AddOnAddOnCommunication_Call", [&] {
			std::string key = mdid == nullptr ? std::string ("module=null") : "module=" + std::to_string (mdid->developerID) + "/" + std::to_string (mdid->localID);
			key += " command=" + std::to_string (cmdID) + " version=" + std::to_string (cmdVersion) + " silent=" + (silentMode ? "1" : "0");
			if (mdid != nullptr && mdid->developerID == IfcAddOnDeveloperId && params != nullptr) {
				const auto* record = reinterpret_cast<const IfcOperationRecord*> (params);
				key += " fileType=" + std::to_string (record->fileType) + " method=" + std::to_string (record->method) +
					   " saveFileType=" + std::to_string (record->saveFileType) + " flag=" + std::to_string (record->flag) +
					   " name=" + (record->fileName != nullptr ? record->fileName->ToString ().ToUTF8 () : std::string ()) + " path=" + IfcPath (record->file);
			}
			return key;
		}))
		return err;
	if (mdid == nullptr || mdid->developerID != IfcAddOnDeveloperId || mdid->localID != IfcAddOnLocalId)
		return APIERR_MODULNOTINSTALLED;
	if (cmdID != IfcOperationCommand || cmdVersion != 1)
		return APIERR_MODULCMDNOTSUPPORTED;
	if (params == nullptr)
		return APIERR_BADPARS;
	// The caller hands the record's own address where a handle would stand.
	return IfcRunOperation (*reinterpret_cast<const IfcOperationRecord*> (params));
}

GSErrCode ACAPI_IFC_GetIFCExportTranslatorsList (GS::Array<API_IFCTranslatorIdentifier>& translators)
{
	if (GSErrCode err = Call ("ACAPI_IFC_GetIFCExportTranslatorsList"))
		return err;
	if (!IfcProjectOpen ())
		return APIERR_NOPLAN;
	const std::vector<std::string> names = GetIfcExportTranslators ();
	GS::Array<API_IFCTranslatorIdentifier> listed;
	for (size_t i = 0; i < names.size (); ++i) {
		// Each entry carries a handle of its own, which passes to the caller with the list. Later
		// calls look the translator up by the position in it and compare the name.
		API_IFCTranslatorIdentifier translator { IfcTranslatorBlock (static_cast<Int32> (i)), GS::UniString (names[i].c_str ()) };
		if (translator.innerReference == nullptr) {
			// On failure the caller's array is left alone and never sees these entries, so their
			// handles are released here.
			for (API_IFCTranslatorIdentifier& made : listed)
				BMKillHandle (&made.innerReference);
			return APIERR_MEMFULL;
		}
		listed.Push (translator);
	}
	translators = std::move (listed);
	return NoError;
}

// The relations the file of the entire project writes: the spatial tree from the site up, then
// every element in what holds it (its storey, the building for a story that is gone, its curtain
// wall for a frame or panel, its route for a route's part), and the windows and doors in the
// walls their openings void.
GSErrCode ACAPI_IFC_GetIFCRelationshipData (const API_IFCTranslatorIdentifier& translator, API_IFCRelationshipData& relationshipData)
{
	const std::optional<Int32> position = IfcTranslatorPosition (translator.innerReference);
	if (GSErrCode err = CallWithKey ("ACAPI_IFC_GetIFCRelationshipData", [&] {
			return "translator=" + translator.name.ToUTF8 () + " translatorIndex=" + (position.has_value () ? std::to_string (*position) : std::string ("none"));
		}))
		return err;
	// Read before the lock below, since GetIfcExportTranslators locks the session itself. Position
	// and name must both fit: in a new project's list, position 1 goes only with "General
	// Translator". The translator is checked but does not shape the relations.
	const std::vector<std::string> names = GetIfcExportTranslators ();
	if (!position.has_value () || *position < 0 || static_cast<size_t> (*position) >= names.size () ||
		GS::UniString (names[*position].c_str ()) != translator.name)
		return APIERR_BADPARS;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	if (!session.projectOpen)
		return APIERR_NOPLAN;
	const ProjectState& project = session.project;
	const auto globalId = [] (const API_Guid& guid) { return GS::UniString (IfcGlobalIdOf (guid).c_str ()); };
	// Filled apart, so relationshipData changes only on success. In containmentTable the key is
	// what is contained and the value what holds it, both as IFC global ids.
	API_IFCRelationshipData data;
	data.containmentTable.Put (globalId (IfcSiteGuid ()), globalId (IfcProjectGuid ()));
	data.containmentTable.Put (globalId (IfcBuildingGuid ()), globalId (IfcSiteGuid ()));
	// Elements name their story by index, while the storey's IFC id comes from floorId; this map
	// leads from one to the other, and a missing entry means the story is gone.
	std::map<short, API_Guid> storeys;
	for (const API_StoryType& story : project.stories) {
		storeys[story.index] = IfcStoreyGuid (story.floorId);
		data.containmentTable.Put (globalId (IfcStoreyGuid (story.floorId)), globalId (IfcBuildingGuid ()));
	}
	for (const ElementPtr& element : IfcChosenElements (project, session.activeStory, 1)) {
		const API_Elem_Head& head = element->element.header;
		const IfcKind* kind = IfcKindOf (head.type.typeID);
		if (kind == nullptr)
			continue;
		const auto storey = storeys.find (head.floorInd);
		API_Guid holder = storey != storeys.end () ? storey->second : IfcBuildingGuid ();
		// An owning curtain wall replaces the storey only if the project still holds it, so the
		// table does not name an owner that cannot be found.
		if (const std::optional<API_Guid> owner = IfcCurtainWallPartOwner (element->element); owner.has_value () && FindElement (project, *owner) != nullptr)
			holder = *owner;
		data.containmentTable.Put (globalId (head.guid), globalId (holder));
		// A window or door appears in both tables: its storey or the building contains it, and it
		// fills its host wall. If the host is not in the project, only the containment stays.
		if (kind->shape == IfcKind::Opening)
			if (const API_Guid host = WallOpeningRecord (element->element).owner; FindElement (project, host) != nullptr)
				data.fillingTable.Put (globalId (head.guid), globalId (host));
	}
	// MEP products: a route's parts in their route, the rest in their storeys.
	for (const API_Guid& guid : IfcChosenMEP (project, session.activeStory, 1)) {
		const MEPObjectData* object = FindMEPObject (project, guid);
		const MEPObjectData* top = MEPTopOf (project, guid);
		if (object == nullptr || object->kind == MEPKind::RoutingSegment || object->kind == MEPKind::RoutingNode)
			continue;
		const ExternalElementData* external = FindExternalElement (project, guid);
		const auto storey = external != nullptr ? storeys.find (external->header.floorInd) : storeys.end ();
		// An object that is its own top lies in no other, so it goes to its storey; if the top is
		// another object, that one holds it. Without an external record or a known floor index the
		// building is the holder.
		const API_Guid holder = top != nullptr && top->guid != guid ? top->guid : storey != storeys.end () ? storey->second : IfcBuildingGuid ();
		data.containmentTable.Put (globalId (guid), globalId (holder));
	}
	relationshipData = std::move (data);
	return NoError;
}

GSErrCode ACAPI_ProjectOperation_Save (const API_FileSavePars* fileSavePars, const API_SavePars_Ifc* ifcPars, API_IFCRelationshipData*)
{
	if (GSErrCode err = CallWithKey ("ACAPI_ProjectOperation_Save", [&] {
			std::string key = fileSavePars == nullptr ? std::string () :
				"type=" + std::to_string (fileSavePars->fileTypeID) + " path=" + IfcPath (fileSavePars->file);
			if (ifcPars != nullptr) {
				const std::optional<Int32> position = IfcTranslatorPosition (ifcPars->translatorIdentifier.innerReference);
				key += " ifcSubType=" + std::to_string (ifcPars->subType) + " translator=" + ifcPars->translatorIdentifier.name.ToUTF8 () +
					   " translatorIndex=" + (position.has_value () ? std::to_string (*position) : std::string ("none")) +
					   " elementsToExport=" + std::to_string (ifcPars->elementsToExport);
			}
			return key;
		}))
		return err;
	// The null test of ifcPars has to come before the next check, which reads it. File types other
	// than APIFType_IfcFile are bad parameters for this function.
	if (fileSavePars == nullptr || fileSavePars->file == nullptr || ifcPars == nullptr || fileSavePars->fileTypeID != APIFType_IfcFile)
		return APIERR_BADPARS;
	if ((ifcPars->subType != 0 && ifcPars->subType != 1) || ifcPars->elementsToExport < 1 || ifcPars->elementsToExport > 5)
		return APIERR_BADPARS;
	// The block tells which translator; a block of a list that has since changed names none.
	const std::optional<Int32> position = IfcTranslatorPosition (ifcPars->translatorIdentifier.innerReference);
	// The name test and the write both use this one copy, so a change of the list in between
	// cannot mix two translators.
	const std::optional<IfcTranslatorData> translator = position.has_value () ? IfcTranslatorAt (*position) : std::nullopt;
	if (!translator.has_value () || translator->name != ifcPars->translatorIdentifier.name)
		return APIERR_BADPARS;
	// The label counts from 1: "General Translator" at position 1 is passed as "General Translator
	// #2", which tells translators of the same name apart.
	return IfcWrite (IfcPath (fileSavePars->file), ifcPars->subType == 1, ifcPars->elementsToExport, *translator,
					 translator->name.ToUTF8 () + " #" + std::to_string (*position + 1));
}
