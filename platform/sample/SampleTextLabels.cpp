// The sample project's symbol label part (with a dictionary parameter) and the Symbol label
// favorite "Room Tag" that places it.
#include "SampleParts.hpp"

#include "StandIn/Project.hpp"

using namespace acstub;

void AddSampleRoomTag ()
{
	const Int32 part = AddLibraryPart (APILib_LabelID, "Room Tag 30", 0.0, 0.0,
		{ MakeAddPar ("gs_tag_text", APIParT_CString, 0.0, "Room"), MakeAddPar ("gs_tag_size", APIParT_Length, 0.6),
		  MakeAddPar ("gs_tag_options", APIParT_Dictionary, 0.0) },
		"{173A9F00-B305-4CC8-AE93-D76AA25E1ED7}-{D7383B90-F8F8-4C08-828D-B9941D6ED190}",
		"{92F5F8BF-9F95-4646-8427-6CA7DCA50086}-{9C16FC5C-E7D2-49E5-98D0-06C7476180F4}");

	FavoriteSpec tag;
	tag.name = "Room Tag";
	tag.element = GetToolDefault (API_ElemType (API_LabelID), &tag.memo);
	tag.element.header.floorInd = 0;
	API_LabelType& label = tag.element.label;
	label.labelClass = APILblClass_Symbol;
	label.libInd = part;
	label.textWay = 1;
	label.font = 1;
	label.textSize = 2.0;
	tag.memo.params = LibraryPartDefaults (part);
	AddFavorite (tag);
}
