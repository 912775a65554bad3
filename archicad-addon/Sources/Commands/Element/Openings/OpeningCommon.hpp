// What the Opening commands share: loading an opening by guid, the reading and changing command
// drivers, the undoable modifier scope of one item, and the extrusion parameters' JSON form.
#pragma once

// Opening::Modifier is a nested class, which cannot be declared ahead: the opening header comes in
// whole (it is small, and every user of this header needs it anyway).
#include "ACAPI/APIAttributes.hpp"
#include "ACAPI/Opening.hpp"
#include "GSRoot/ObjectState.hpp"
#include "GSRoot/String.hpp"
#include "GSRoot/UniString.hpp"

#include <functional>
#include <optional>
#include <span>
#include <vector>

enum API_AttrTypeID : Int32;

// ---- addressing an opening --------------------------------------------------------------------

// The guid with the add-on's API token.
ACAPI::UniqueID                        MakeOpeningUniqueID (const API_Guid& guid);
// An error for no such element and for an element that is not an Opening.
ACAPI::Result<ACAPI::Element::Opening> LoadOpening (const API_Guid& guid);

// "Failed to load opening: the element is missing or is not an Opening." with the lookup's code:
// the error item of a reading command, the failed execution result of a changing one.
GS::ObjectState CreateOpeningLoadErrorItem (const ACAPI::Error& error);
GS::ObjectState CreateOpeningLoadFailedResult (const ACAPI::Error& error);

// ---- enumeration names ---------------------------------------------------------------------------

// One entry of an enumeration's name table: the enumeration's number and its JSON name.
struct OpeningEnumName {
	Int32       value;
	const char* name;
};

// A value outside the table writes no member.
template <typename Enum>
void AddOpeningEnumName (GS::ObjectState& object, const char* member, std::span<const OpeningEnumName> table, Enum value)
{
	for (const OpeningEnumName& entry : table)
		if (entry.value == static_cast<Int32> (value)) {
			object.Add (member, GS::UniString (entry.name));
			return;
		}
}

// A member holding text must name a table entry exactly, else "The '<member>' has no value '<text>'.";
// a member that is absent or holds no text is no change.
template <typename Enum>
std::optional<GS::UniString> ReadOpeningEnumName (const GS::ObjectState& object, const char* member, std::span<const OpeningEnumName> table,
												  std::optional<Enum>& value)
{
	GS::UniString text;
	if (object.GetType (member) != GS::ObjectState::Type::String || !object.Get (member, text))
		return std::nullopt;
	for (const OpeningEnumName& entry : table)
		if (text == GS::UniString (entry.name)) {
			value = static_cast<Enum> (entry.value);
			return std::nullopt;
		}
	return GS::UniString ("The '") + GS::UniString (member) + GS::UniString ("' has no value '") + text + GS::UniString ("'.");
}

// ---- the reading commands ---------------------------------------------------------------------

// Which guid an entry's "elementId" names; for a loaded opening the two are the same.
enum class OpeningEntryId { OwnId, GivenGuid };

// Adds the command's members to an entry that already holds "elementId".
using OpeningEntryWriter = std::function<void (const ACAPI::Element::Opening& opening, const API_Guid& givenGuid, GS::ObjectState& entry)>;

// {"openings": [...]}: per item of "elements" (missing: none) the entry, or the load error item.
GS::ObjectState ExecuteOpeningReadCommand (const GS::ObjectState& parameters, OpeningEntryId entryId, const OpeningEntryWriter& writeEntry);

// ---- the changing commands --------------------------------------------------------------------

struct OpeningChangeKind {
	const char* arrayField;							// "openingsWithDetails"
	const char* missingMessage;						// "Missing 'elementId' parameter."
	const char* requiredObject = nullptr;			// a second object member the item must hold
};

// Handles one item whose opening was loaded; answers the item's execution result.
using OpeningItemHandler = std::function<GS::ObjectState (const ACAPI::Element::Opening& opening, const GS::ObjectState& item)>;

// {"executionResults": [...]}: per item of the kind's array (missing: none), in order, the
// missing-member result (0x81060068, the kind's message), the load failure, or the handler's result.
GS::ObjectState ExecuteOpeningChangeCommand (const GS::ObjectState& parameters, const OpeningChangeKind& kind, const OpeningItemHandler& handleItem);

// The first failure of a change's steps; the steps after it are skipped by the caller's code.
struct OpeningChangeError {
	bool          failed = false;
	int           code = 0;
	GS::UniString message;

	void Set (int errorCode, const GS::UniString& text);
	// code = Archicad's, message = prefix + Archicad's error text.
	void Set (const ACAPI::Error& error, const GS::UniString& prefix);
	// Tests an operation's result; false (and the error stored) when it failed.
	bool Check (const ACAPI::Result<void>& result, const GS::UniString& prefix);
};

// The change's steps on the modifier; a failing tested operation stores its error and ends them.
using OpeningChangeSteps = std::function<void (ACAPI::Element::Opening::Modifier& modifier, OpeningChangeError& error)>;

// One undoable step titled title: builds the opening's modifier, runs the steps on it, always
// finalizes it. Answers the item's result: the stored error, {"success": true}, or Archicad's code
// with "Failed to modify the opening: " and its text when the step was refused.
GS::ObjectState RunOpeningModifierScope (const ACAPI::Element::Opening& opening, const GS::UniString& title, const OpeningChangeSteps& steps);

// ---- extrusion parameters ---------------------------------------------------------------------

// A parsed change of the extrusion parameters; the numbers, "anchor" and the flags are read from
// the object copy when the change is applied.
struct OpeningExtrusionParametersChange {
	GS::ObjectState                             parameters;
	std::optional<API_AttributeIndex>           extrusionSurface;
	std::optional<API_AttributeIndex>           endSurface;
	std::optional<ACAPI::Element::Constraint>   constraint;
	std::optional<ACAPI::Element::LimitType>    limitType;
	std::optional<ACAPI::Element::LinkedStatus> linkedStatus;
	std::optional<ACAPI::Element::ShapeType>    shapeType;
};

// The ids of the attributes that opening settings name. A failed read gives the null guid, as the
// opening listings answer it; a checked writer also keeps Archicad's code of the first read that
// failed otherwise than for a missing attribute, so that its command can answer the failure.
class OpeningAttributeIds {
public:
	explicit OpeningAttributeIds (bool checked = false) : checked (checked) {}
	GS::ObjectState IdObject (API_AttrTypeID type, API_AttributeIndex index);	// {"guid"}
	GSErrCode       Failure () const { return failure; }

private:
	bool      checked;
	GSErrCode failure = NoError;
};

GS::ObjectState CreateOpeningExtrusionParametersObjectState (const ACAPI::Element::OpeningExtrusionParameters& parameters);
GS::ObjectState CreateOpeningExtrusionParametersObjectState (const ACAPI::Element::OpeningExtrusionParameters& parameters, OpeningAttributeIds& ids);

// The message (code 0x81060068 for the caller) when the parameters cannot stand.
std::optional<GS::UniString> GetOpeningExtrusionParametersChange (const GS::ObjectState& parameters, OpeningExtrusionParametersChange& change);

// On a message, errorCode holds Archicad's code; the setters before the failing one stay applied.
std::optional<GS::UniString> ApplyOpeningExtrusionParametersChange (ACAPI::Element::ModifiableOpeningExtrusionParameters& parameters,
																	 const OpeningExtrusionParametersChange& change, int& errorCode);

// The index of the project's attribute of the type with that guid: Archicad's lookup by guid, whose
// index must give the same guid back (a null guid names none).
std::optional<API_AttributeIndex> FindOpeningAttributeIndex (API_AttrTypeID type, const API_Guid& guid);

// Sets index only when the member is an id object of a surface of the project; the message when
// it is an id object of anything else.
std::optional<GS::UniString> GetSurfaceIndex (const GS::ObjectState& object, const GS::String& name, std::optional<API_AttributeIndex>& index);

// The ids of the member's {"elementId"} items with the API token, unvalidated; an item without
// "elementId" gives the null id.
std::vector<ACAPI::UniqueID> GetUniqueIDsFromElementsArray (const GS::ObjectState& object, const GS::String& name);
