// What the dimension creation commands share: the Dimension tool defaults read through a favorite
// and put back afterwards, the witness points, the dimension line and the create-and-verify step.
#include "Commands/Element/Creation/AssociativeDimensions.hpp"

#include "ACAPI/ACAPinc.hpp"
#include "Commands/Element/Common/CreateElementsCommandBase.hpp"
#include "Commands/Element/Common/ElementCreationHelpers.hpp"
#include "Framework/CommandBase.hpp"
#include "GSRoot/MemoryHandles.hpp"

#include <cstring>

// Carries a new dimension from the tool defaults to a verified element. DimensionDefaults::Read
// fills element and memo, PopulateAssociativeDimensionMemo adds the witness points using the
// default note, PlaceDimensionLine sets the line, and CreateAndVerifyDimension creates the
// element. Read comes first, because it overwrites the element and the later steps build on its
// values. A favorite changes the tool defaults themselves, so the DimensionDefaults object saves
// them beforehand and puts them back in its destructor.
const char* const DimensionNotCreatedMessage =
	"The dimension was not created (is a section or elevation window active? Activate a floor plan window and retry).";

namespace {

GS::ObjectState DimensionDefaultsError (GSErrCode code)
{
	return CreateErrorResponse (code, "Failed to read the dimension defaults.");
}

}

DimensionDefaults::DimensionDefaults () = default;

DimensionDefaults::~DimensionDefaults ()
{
	// The flag is set only after the defaults, the memo and the lists were all saved, so a partly
	// read record is never written back.
	if (restore) {
		// Every bit set: the whole record goes back, whatever the favorite touched.
		API_Element mask;
		std::memset (static_cast<void*> (&mask), 0xFF, sizeof (mask));
		ACAPI_Element_ChangeDefaults (savedDefaults.get (), savedMemo.get (), &mask);
		if (savedLists != nullptr)
			savedLists->Restore ();
	}
	// Not tied to restore: the saved memo also exists when Read failed before the flag was set. It
	// is disposed of only after the defaults were put back from it.
	if (savedMemo != nullptr)
		ACAPI_DisposeElemMemoHdls (savedMemo.get ());
}

GS::Optional<GS::ObjectState> DimensionDefaults::Read (const GS::ObjectState& params, API_Element& element, API_ElementMemo& memo)
{
	if (GS::Optional<GS::ObjectState> outOfRange = CheckFieldRanges<short> (params, { "textPen" }); outOfRange.HasValue ())
		return outOfRange;
	// The type tells Archicad which tool's defaults to read, so it has to be set before the copy
	// below and before either GetDefaults call.
	element.header.type = API_ElemType (API_DimensionID);

	GS::UniString favoriteName;
	params.Get ("favoriteName", favoriteName);
	if (!favoriteName.IsEmpty ()) {
		savedDefaults = std::make_unique<API_Element> (element);
		savedMemo = std::make_unique<API_ElementMemo> ();
		*savedMemo = {};
		if (const GSErrCode err = ACAPI_Element_GetDefaults (savedDefaults.get (), savedMemo.get ()); err != NoError)
			return DimensionDefaultsError (err);
		// The classification, category and property defaults go back as well: a favorite brings
		// its own along.
		savedLists = std::make_unique<SavedDefaultLists> (API_DimensionID);
		if (const GSErrCode err = savedLists->Save (); err != NoError)
			return DimensionDefaultsError (err);
		// Set before the favorite is applied, so that one that fails partway is undone as well.
		restore = true;
		if (const GSErrCode err = ApplyFavoriteToElementDefaults (favoriteName, API_DimensionID); err != NoError) {
			const GS::UniString reason = err == APIERR_NOTDONE ? GS::UniString ("it is not a Dimension favorite")
															   : GS::UniString ("no favorite with this exact name was found");
			return CreateErrorResponse (err, "Failed to apply favoriteName '" + favoriteName + "' to the Dimension defaults: " + reason + ".");
		}
	}
	// Read after the favorite was applied, so the element takes on the favorite's values; without
	// a favorite these are the plain tool defaults.
	if (const GSErrCode err = ACAPI_Element_GetDefaults (&element, &memo); err != NoError)
		return DimensionDefaultsError (err);

	double textHeight = 0.0;
	// Zero or a negative height is ignored and the default stays; textPen below is treated the
	// same way.
	if (params.Get ("textHeight", textHeight) && textHeight > 0.0)
		element.dimension.defNote.noteSize = textHeight;
	short textPen = 0;
	if (params.Get ("textPen", textPen) && textPen > 0)
		element.dimension.defNote.notePen = textPen;
	return GS::NoValue;
}

GS::Optional<GS::UniString> PopulateAssociativeDimensionMemo (const GS::Array<AssociativeDimensionPoint>& points, API_Element& element,
															  API_ElementMemo& memo)
{
	const API_DimensionType& dimension = element.dimension;
	element.dimension.nDimElem = static_cast<Int32> (points.GetSize ());
	// The cleared memory leaves fields not set below at zero, among them loc for a point without a
	// coordinate.
	GSHandle handle = BMAllocateHandle (static_cast<GSSize> (points.GetSize () * sizeof (API_DimElem)), ALLOCATE_CLEAR, 0);
	// With no points a handle to no data is accepted; with at least one, missing data counts as a
	// failed allocation.
	if (handle == nullptr || (points.GetSize () > 0 && *handle == nullptr)) {
		BMKillHandle (&handle);
		return GS::UniString ("Failed to allocate associative dimension witness data.");
	}
	// From here the handle belongs to the memo and is released with it.
	memo.dimElems = reinterpret_cast<API_DimElem**> (handle);
	for (UIndex i = 0; i < points.GetSize (); ++i) {
		const AssociativeDimensionPoint& point = points[i];
		API_DimElem& witness = (*memo.dimElems)[i];
		witness.base.type = API_ElemType (point.elementType);
		witness.base.line = point.line;
		witness.base.special = static_cast<Int8> (point.special);
		witness.base.inIndex = point.inIndex;
		witness.base.guid = point.elementGuid;
		witness.base.node_id = point.nodeId;
		witness.base.node_status = point.nodeStatus;
		witness.base.node_typ = point.nodeType;
		if (point.hasCoordinate)
			witness.loc = point.coordinate;
		witness.note = dimension.defNote;
		witness.witnessVal = dimension.defWitnessVal;
		witness.witnessForm = dimension.defWitnessForm;
	}
	return GS::NoValue;
}

// Run it after the defaults were read into the element, since reading them later would overwrite
// these settings.
void PlaceDimensionLine (API_Element& element, const API_Coord& referencePoint, const API_Coord& direction)
{
	API_DimensionType& dimension = element.dimension;
	dimension.textPos = 0;
	dimension.textWay = 0;
	dimension.textAlign = 0;
	dimension.fixedPos = false;
	dimension.horizontalText = false;
	dimension.usedIn3D = false;
	dimension.refC = referencePoint;
	dimension.direction = direction;
}

GS::ObjectState CreateAndVerifyDimension (API_Element& element, API_ElementMemo& memo, const GS::UniString& createFailedMessage,
										  const GS::UniString& notCreatedMessage)
{
	if (const GSErrCode err = ACAPI_Element_Create (&element, &memo); err != NoError)
		return CreateErrorResponse (err, createFailedMessage);
	// A fresh record with nothing but the new guid, so the read shows what Archicad really holds
	// and not what was passed in.
	API_Element created {};
	created.header.guid = element.header.guid;
	if (ACAPI_Element_Get (&created) != NoError)
		return CreateErrorResponse (APIERR_GENERAL, notCreatedMessage);
	return CreateIdObjectState ("elementId", created.header.guid);
}
