// Element data kept in memos, read into JSON details.
#include "Converters/MemoReaders.hpp"
#include "Converters/AttributeConverters.hpp"
#include "Converters/ReadCheck.hpp"
#include "Framework/CommandBase.hpp"

namespace {

enum class SectionHeightName { Depth, Height };

GS::ObjectState CreateBeamHoleObjectState (const API_Beam_Hole& hole)
{
	GS::ObjectState object;
	object.Add ("holeId", hole.holeID);
	object.Add ("type", hole.holeType == API_CircularHole ? "Circular" : "Rectangular");
	object.Add ("showContour", hole.holeContureOn);
	object.Add ("centerX", hole.centerx);
	object.Add ("centerZ", hole.centerz);
	object.Add ("width", hole.width);
	object.Add ("height", hole.height);
	return object;
}

void AddSegmentSection (const API_AssemblySegmentData& segment, SectionHeightName heightName, GS::ObjectState& target, ReadCheck& reads)
{
	target.Add ("width", segment.nominalWidth);
	target.Add (heightName == SectionHeightName::Depth ? "depth" : "height", segment.nominalHeight);
	target.Add ("isWidthAndHeightLinked", segment.isWidthAndHeightLinked);
	target.Add ("circleBased", segment.circleBased);
	switch (segment.modelElemStructureType) {
		case API_ProfileStructure:
			target.Add ("profileId", CreateAttributeIdObjectState (API_ProfileID, segment.profileAttr, reads));
			break;
		case API_BasicStructure:
			target.Add ("buildingMaterialId", CreateAttributeIdObjectState (API_BuildingMaterialID, segment.buildingMaterial, reads));
			break;
		default:
			break;
	}
}

// Only the first segment is reported; a pointer too short for one whole record holds none.
template <typename Segment>
void AddFirstSegmentSection (const API_Guid& element, UInt64 mask, Segment* API_ElementMemo::* segments,
							 SectionHeightName heightName, GS::ObjectState& target, ReadCheck& reads)
{
	const FetchedElementMemo fetched (element, mask);
	if (reads.Note (fetched.GetError ()))
		return;
	const Segment* first = fetched.Get ().*segments;
	if (MemoPtrCount (first) < 1)
		return;
	AddSegmentSection (first->assemblySegmentData, heightName, target, reads);
}

}

void AddBeamHolesFromMemo (const API_Guid& beam, GS::ObjectState& target, const GS::String& field, ReadCheck& reads)
{
	target.Add (field, GS::Array<GS::ObjectState> ());
	const FetchedElementMemo fetched (beam, APIMemoMask_BeamHole);
	if (reads.Note (fetched.GetError ()))
		return;
	API_Beam_Hole** holes = fetched.Get ().beamHoles;
	const USize holeCount = MemoHandleCount (holes);
	GS::Array<GS::ObjectState> list;
	for (UIndex i = 0; i < holeCount; i++)
		list.Push (CreateBeamHoleObjectState ((*holes)[i]));
	target.Add (field, list);
}

void AddColumnSectionFromMemo (const API_Guid& column, GS::ObjectState& target, ReadCheck& reads)
{
	AddFirstSegmentSection (column, APIMemoMask_ColumnSegment, &API_ElementMemo::columnSegments, SectionHeightName::Depth, target, reads);
}

void AddBeamSectionFromMemo (const API_Guid& beam, GS::ObjectState& target, ReadCheck& reads)
{
	AddFirstSegmentSection (beam, APIMemoMask_BeamSegment, &API_ElementMemo::beamSegments, SectionHeightName::Height, target, reads);
}
