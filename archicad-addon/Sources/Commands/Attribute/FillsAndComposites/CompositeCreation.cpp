// CreateComposites: skins and separator lines of layered structures; an overwritten Composite
// keeps the skins or the separators the item leaves out.
#include "Commands/Attribute/FillsAndComposites/FillsAndCompositesCommands.hpp"

#include "Commands/Attribute/Common/AttributeCreation.hpp"
#include "Commands/Attribute/Common/AttributeWriting.hpp"
#include "Converters/FieldRanges.hpp"
#include "Converters/MemoHandles.hpp"
#include "Framework/CommandBase.hpp"
#include "Framework/ObjectItems.hpp"

#include "ACAPI/APIErrors.hpp"

#include <algorithm>
#include <limits>

namespace {

// Archicad's code for the composites it refuses.
constexpr GSErrCode CompositeRefused = -7003;

// Pairs a text accepted in "useWith" with the header flag it sets; ReadUseWith searches the table
// for each name given.
struct UseWithName {
	const char* name;
	GSFlags     flag;
};

// Names are compared whole. A flag added here also belongs in UseWithFlags, or an overwritten
// Composite could never lose it.
constexpr UseWithName UseWithNames[] = {
	{ "Wall", APICWall_ForWall },
	{ "Slab", APICWall_ForSlab },
	{ "Roof", APICWall_ForRoof },
	{ "Shell", APICWall_ForShell },
};

// The bits that "useWith" governs; the other header flags are left alone.
constexpr GSFlags UseWithFlags = APICWall_ForWall | APICWall_ForSlab | APICWall_ForRoof | APICWall_ForShell;

// A reference that resolves to nothing leaves the index 0.
API_AttributeIndex ReferencedIndex (const GS::ObjectState& object, const char* field, API_AttrTypeID type)
{
	const GS::Optional<API_AttributeIndex> index = FindReferencedAttribute (object, field, type);
	return index.HasValue () ? *index : API_AttributeIndex (0);
}

void ReadUseWith (const GS::ObjectState& item, GSFlags& flags)
{
	GS::Array<GS::UniString> names;
	// Without the field, the flags already in the record stay as they are.
	if (!item.Get ("useWith", names))
		return;
	// The list replaces the earlier uses instead of adding to them: Wall and Slab with ["Roof"]
	// end as Roof alone. A name missing from the table sets nothing.
	flags &= ~UseWithFlags;
	for (const GS::UniString& name : names)
		for (const UseWithName& entry : UseWithNames)
			if (name == GS::UniString (entry.name))
				flags |= entry.flag;
}

// A cleared record per item, once every item's 16-bit pen fits; the error item otherwise.
template <typename T>
GS::Optional<GS::ObjectState> AllocateRecords (const ObjectItems& items, const char* penField, T**& list)
{
	// All pens are checked before the allocation, so a bad one in the last item is reported before
	// any record exists. The callers later read the pens straight into 16-bit fields.
	for (const GS::ObjectState& item : items)
		if (GS::Optional<GS::ObjectState> error = CheckFieldRanges<short> (item, { penField }); error.HasValue ())
			return error;
	list = AllocateMemoArray<T> (items.GetSize ());
	if (list == nullptr)
		return CreateErrorResponse (APIERR_MEMFULL, "Failed to allocate the Composite's structure.");
	return GS::NoValue;
}

GS::Optional<GS::ObjectState> ReadSkins (const ObjectItems& skins, API_CompWallType& composite, API_AttributeDefExt& definition)
{
	if (GS::Optional<GS::ObjectState> error = AllocateRecords (skins, "framePen", definition.cwall_compItems); error.HasValue ())
		return error;
	double total = 0.0;
	for (UIndex i = 0; i < skins.GetSize (); ++i) {
		const GS::ObjectState& skin = skins[i];
		// The list is a handle, a pointer to a pointer, hence the dereference before indexing.
		API_CWallComponent& record = (*definition.cwall_compItems)[i];
		GS::UniString type;
		skin.Get ("type", type);
		// Any other type text, or none, leaves the cleared flags: the skin is then neither core
		// nor finish.
		if (type == "Core")
			record.flagBits = APICWallComp_Core;
		else if (type == "Finish")
			record.flagBits = APICWallComp_Finish;
		record.buildingMaterial = ReferencedIndex (skin, "buildingMaterialId", API_BuildingMaterialID);
		skin.Get ("framePen", record.framePen);
		skin.Get ("thickness", record.fillThick);
		// Summed from the record, so a skin without a thickness adds 0. Skins of 0.1, 0.2 and 0.05
		// give a total of 0.35.
		total += record.fillThick;
	}
	// The cast cannot overflow, as CreateComposite turns away 32767 skins or more beforehand.
	// Count and total change only here, so a Composite that keeps its skins keeps both values.
	composite.nComps = static_cast<short> (skins.GetSize ());
	composite.totalThick = total;
	return GS::NoValue;
}

// No separator count is stored: it follows from nComps as one more, which CreateComposite has
// checked before calling.
GS::Optional<GS::ObjectState> ReadSeparators (const ObjectItems& separators, API_AttributeDefExt& definition)
{
	if (GS::Optional<GS::ObjectState> error = AllocateRecords (separators, "linePen", definition.cwall_compLItems); error.HasValue ())
		return error;
	for (UIndex i = 0; i < separators.GetSize (); ++i) {
		API_CWallLineComponent& record = (*definition.cwall_compLItems)[i];
		record.ltypeInd = ReferencedIndex (separators[i], "lineTypeId", API_LinetypeID);
		separators[i].Get ("linePen", record.linePen);
	}
	return GS::NoValue;
}

// The skins or separators that the item leaves out, taken over from the Composite it overwrites.
bool TakeOverStructure (API_AttributeIndex index, bool skins, bool separators, API_AttributeDefExt& definition)
{
	DefinitionExt existing;
	if (existing.Read (API_CompWallID, index) != NoError)
		return false;
	// Only the missing lists are taken over; ReadSkins or ReadSeparators allocates the others.
	if (skins)
		TakeOverList (definition.cwall_compItems, existing->cwall_compItems);
	if (separators)
		TakeOverList (definition.cwall_compLItems, existing->cwall_compLItems);
	return true;
}

// Settles the existing record, then the counts, then the two lists, and writes last. The count
// checks come before any list is allocated or taken over, so a mismatched item fails without
// touching the structure.
GS::ObjectState CreateComposite (const GS::ObjectState& item, bool overwriteExisting)
{
	AttributeToWrite composite (API_CompWallID, item, overwriteExisting);
	if (GS::Optional<GS::ObjectState> failed = composite.ReadFailure (); failed.HasValue ())
		return *failed;
	if (composite.Exists () && !overwriteExisting)
		return CreateErrorResponse (CompositeRefused, "Composite already exists.");
	composite.AttachItemName ();
	API_Attribute& attribute = composite.Record ();
	ReadUseWith (item, attribute.header.flags);

	ObjectItems skins, separators;
	const bool hasSkins = GetObjectItems (item, "skins", skins);
	const bool hasSeparators = GetObjectItems (item, "separators", separators);
	// A new Composite has nothing to take over, so both lists must come from the item.
	if (!composite.Exists () && !(hasSkins && hasSeparators))
		return CreateErrorResponse (APIERR_BADPARS, "skins and separators are required when creating a new Composite.");
	// This must be read before ReadSkins overwrites nComps. A negative count is raised to 0 first,
	// since -1 as size_t would become a huge number.
	const size_t existingCount = composite.Exists () ? static_cast<size_t> (std::max<short> (attribute.compWall.nComps, 0)) : 0;
	const size_t count = hasSkins ? skins.size () : existingCount;
	if (count == 0)
		return CreateErrorResponse (CompositeRefused, "Skin array is empty.");
	// Three skins need four separators: the two outer faces and the two joints between. When only
	// separators are given, they are measured against the existing skin count.
	if (hasSeparators && separators.size () != count + 1)
		return CreateErrorResponse (CompositeRefused, "Invalid separator count.");
	// Kept separators fit only the old count: going from 3 skins to 4 would leave 4 separators
	// where 5 are needed.
	if (!hasSeparators && count != existingCount)
		return CreateErrorResponse (APIERR_BADPARS, "separators are required when the number of skins changes.");
	// The skin count and the separator count (one more) are 16-bit.
	if (count >= static_cast<size_t> (std::numeric_limits<short>::max ()))
		return CreateOutOfRangeError ("skins");

	DefinitionExt definition;
	// A new Composite never gets to the take-over, because both of its lists are present by now.
	if ((!hasSkins || !hasSeparators) && !TakeOverStructure (attribute.header.index, !hasSkins, !hasSeparators, *definition.Get ()))
		return CreateErrorResponse (CompositeRefused, "Failed to read the existing Composite's skins.");
	if (hasSkins)
		if (GS::Optional<GS::ObjectState> error = ReadSkins (skins, attribute.compWall, *definition.Get ()); error.HasValue ())
			return *error;
	if (hasSeparators)
		if (GS::Optional<GS::ObjectState> error = ReadSeparators (separators, *definition.Get ()); error.HasValue ())
			return *error;
	return composite.Answer (composite.WriteExt (definition.Get ()), "Failed to create attribute.", "Failed to modify attribute.");
}

}

GS::ObjectState CreateCompositesCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	// CreateComposite handles one entry at a time, and its early returns end only that entry's
	// work.
	return AnswerEachAttributeItem (parameters, "compositeDataArray", CreateComposite);
}
