// Parameter scripts of the library parts: value-list clamping, derived parameters, and the
// parameter list a placed instance shows with its own sizes.
#include "Library/ParameterScripts.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace acstub::model {

namespace {

// An absolute tolerance for values that carry rounding: 0.1 * 3 is not exactly 0.3 in doubles but
// still matches an entry of 0.3.
constexpr double ScriptTolerance = 1e-9;

// Tells whether value.real can be clamped, multiplied or set as one number; arrays keep their
// values elsewhere and are left out.
bool IsScriptNumber (const StoredAddPar& par)
{
	switch (par.typeID) {
		case APIParT_CString:
		case APIParT_Title:
		case APIParT_Separator:
		case APIParT_Dictionary:
			return false;
		default:
			return !par.IsArray ();
	}
}

// Both ends must be included and no other flag set, as only such a range has two ends that a value
// can be moved onto.
bool IsClosedRange (const API_VLNumType& entry)
{
	return entry.flags == (API_VLNumFlag_LowerEqual | API_VLNumFlag_UpperEqual);
}

bool EntryHolds (const API_VLNumType& entry, double value)
{
	// No flags at all marks a single number.
	if (entry.flags == 0)
		return std::abs (entry.value - value) <= ScriptTolerance;
	// The remainder is measured to the nearest step, so a value slightly below a step matches as
	// well as one slightly above. With begin 0 and step 0.1, 0.3 holds and 0.25, which is 0.05
	// off, does not. A step of zero or less holds nothing.
	if (entry.flags == API_VLNumFlag_Step)
		return entry.stepVal > 0.0 && value >= entry.stepBeg - ScriptTolerance &&
			   std::abs (std::remainder (value - entry.stepBeg, entry.stepVal)) <= ScriptTolerance;
	// Open ends are compared without tolerance, so the limit itself is outside; closed ends below
	// allow the tolerance.
	if ((entry.flags & API_VLNumFlag_LowerLimit) != 0 && !(value > entry.lowerLimit))
		return false;
	if ((entry.flags & API_VLNumFlag_LowerEqual) != 0 && !(value >= entry.lowerLimit - ScriptTolerance))
		return false;
	if ((entry.flags & API_VLNumFlag_UpperLimit) != 0 && !(value < entry.upperLimit))
		return false;
	if ((entry.flags & API_VLNumFlag_UpperEqual) != 0 && !(value <= entry.upperLimit + ScriptTolerance))
		return false;
	return true;
}

// The value itself when an entry holds it, else the nearest end of the closed ranges.
double ClampIntoValueList (const ParameterValueList& values, double value)
{
	if (!std::isfinite (value) || std::any_of (values.numbers.begin (), values.numbers.end (), [&] (const API_VLNumType& e) { return EntryHolds (e, value); }))
		return value;
	double best = value;
	// Starting from infinity lets the first closed range win, and the strict comparison keeps the
	// earlier one on a tie: 2 between [0, 1] and [3, 4] becomes 1. With no closed range the value
	// stays, so a list of 0.5 and 1 leaves 0.7 alone.
	double distance = INFINITY;
	for (const API_VLNumType& entry : values.numbers) {
		if (!IsClosedRange (entry))
			continue;
		// std::clamp needs its low end not above its high end; a reversed range therefore acts as
		// its lower limit alone.
		const double clamped = std::clamp (value, entry.lowerLimit, std::max (entry.lowerLimit, entry.upperLimit));
		if (std::abs (clamped - value) < distance) {
			distance = std::abs (clamped - value);
			best = clamped;
		}
	}
	return best;
}

void SetLength (std::vector<StoredAddPar>& list, const char* name, double value)
{
	// A list without a plain length of this name is left unchanged; no record is added.
	if (StoredAddPar* par = FindStoredPar (list, name); par != nullptr && !par->IsArray () && par->typeID == APIParT_Length)
		par->value.real = value;
}

double LengthOr (std::vector<StoredAddPar>& list, const char* name, double fallback)
{
	const StoredAddPar* par = FindStoredPar (list, name);
	return par != nullptr && !par->IsArray () && par->typeID == APIParT_Length ? par->value.real : fallback;
}

}

const LibraryPartData* FindPartData (const ProjectState& project, Int32 libInd)
{
	// Indexes count from 1, so the 0 that LibraryPartOfElement gives for an element without a part
	// ends here as null. The pointer is into the vector and must not be kept while parts are
	// added.
	if (libInd < 1 || static_cast<size_t> (libInd) > project.libraryParts.size ())
		return nullptr;
	return &project.libraryParts[static_cast<size_t> (libInd) - 1];
}

Int32 LibraryPartOfElement (const StoredRecord& element)
{
	switch (element.header.type.typeID) {
		case API_WindowID:   return element.window.openingBase.libInd;
		case API_DoorID:     return element.door.openingBase.libInd;
		case API_SkylightID: return element.skylight.openingBase.libInd;
		case API_ObjectID:   return element.object.libInd;
		case API_LampID:     return element.lamp.libInd;
		case API_ZoneID:     return element.zone.libInd;
		case API_LabelID:    return element.label.labelClass == APILblClass_Symbol ? element.label.libInd : 0;
		default:             return 0;
	}
}

StoredAddPar* FindStoredPar (std::vector<StoredAddPar>& list, const char* name)
{
	// The comparison stops at the size of the name field, so a name that fills it needs no closing
	// zero. Of duplicates the first wins.
	for (StoredAddPar& par : list)
		if (par.typeID != APIParT_Separator && std::strncmp (par.name, name, sizeof (par.name)) == 0)
			return &par;
	return nullptr;
}

const ParameterValueList* FindValueList (const LibraryPartData& part, const char* name)
{
	const auto found = part.valueLists.find (std::string (name, strnlen (name, sizeof (API_AddParType::name))));
	return found == part.valueLists.end () ? nullptr : &found->second;
}

std::vector<StoredAddPar> ElementParameterList (const ProjectState& project, const ElementData& data, double& a, double& b)
{
	const StoredRecord& element = data.element;
	const Int32 libInd = LibraryPartOfElement (element);
	const LibraryPartData* part = FindPartData (project, libInd);
	// A copy either way, so changing the returned list does not touch the element's stored
	// parameters.
	std::vector<StoredAddPar> list = data.memo.params.has_value () ? *data.memo.params : acstub::LibraryPartDefaults (libInd);
	// These sizes stand for the types the switch leaves alone, such as zones and labels.
	a = LengthOr (list, "A", part != nullptr ? part->a : 0.0);
	b = LengthOr (list, "B", part != nullptr ? part->b : 0.0);
	switch (element.header.type.typeID) {
		case API_WindowID:
		case API_DoorID:
		case API_SkylightID: {
			const API_ElemTypeID type = element.header.type.typeID;
			const API_OpeningBaseType& opening = (type == API_DoorID ? element.door : type == API_SkylightID ? element.skylight : element.window).openingBase;
			a = opening.width;
			b = opening.height;
			SetLength (list, "A", a);
			SetLength (list, "B", b);
			break;
		}
		case API_ObjectID:
		case API_LampID: {
			// The size fields hold the sizes themselves when fixed, else ratios of the part's.
			const API_ObjectType& object = element.header.type.typeID == API_LampID ? element.lamp : element.object;
			// The returned sizes are the raw fields, while A and B in the list are real lengths.
			// With xRatio 2 and a part 0.9 wide, a is 2 and A is 1.8; with fixed sizes both are 2.
			a = object.xRatio;
			b = object.yRatio;
			const bool scaled = !object.useXYFixSize && part != nullptr;
			SetLength (list, "A", scaled ? object.xRatio * part->a : object.xRatio);
			SetLength (list, "B", scaled ? object.yRatio * part->b : object.yRatio);
			break;
		}
		default:
			break;
	}
	if (element.header.type.typeID == API_LabelID)
		if (StoredAddPar* size = FindStoredPar (list, LabelTextSizeParameter); size != nullptr && !size->IsArray () && IsScriptNumber (*size))
			size->value.real = element.label.textSize;
	return list;
}

void RunPartScript (const LibraryPartData& part, std::vector<StoredAddPar>& list)
{
	// Clamping comes before the products, so they use the clamped factors: A of 3 clamped to 2.4,
	// times 2, gives 4.8. The products themselves are not clamped in this run.
	for (StoredAddPar& par : list)
		if (IsScriptNumber (par))
			if (const ParameterValueList* values = FindValueList (part, par.name); values != nullptr)
				par.value.real = ClampIntoValueList (*values, par.value.real);
	// Rules run in stored order, so a later one sees the result of an earlier one. A rule with a
	// missing or non-numeric parameter is skipped.
	for (const DerivedParameter& rule : part.derived) {
		StoredAddPar* target = FindStoredPar (list, rule.target.c_str ());
		const StoredAddPar* first = FindStoredPar (list, rule.factor1.c_str ());
		const StoredAddPar* second = FindStoredPar (list, rule.factor2.c_str ());
		if (target != nullptr && first != nullptr && second != nullptr && IsScriptNumber (*target) && IsScriptNumber (*first) && IsScriptNumber (*second))
			target->value.real = first->value.real * second->value.real;
	}
}

void SettleLabelTextSize (ElementData& data)
{
	const StoredRecord& element = data.element;
	// A label without stored parameters needs nothing here, as ElementParameterList sets the size
	// in the list it makes from the defaults.
	if (element.header.type.typeID != API_LabelID || element.label.labelClass != APILblClass_Symbol || !data.memo.params.has_value ())
		return;
	if (StoredAddPar* size = FindStoredPar (*data.memo.params, LabelTextSizeParameter); size != nullptr && IsScriptNumber (*size))
		size->value.real = element.label.textSize;
}

}
