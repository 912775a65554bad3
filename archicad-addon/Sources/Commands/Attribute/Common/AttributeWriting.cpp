/*
 * Copies a texture's placement fields into an Archicad record, and runs a caller's writer over the
 * objects of an input array, gathering the answers in input order.
 */
#include "Commands/Attribute/Common/AttributeWriting.hpp"

#include "Converters/CharFields.hpp"
#include "Framework/ObjectItems.hpp"

void ReadTexturePlacement (const GS::ObjectState& texture, API_Texture& target)
{
	SetUCharProperty (texture, "name", target.texName);
	texture.Get ("rotationAngle", target.rotAng);
	texture.Get ("xSize", target.xSize);
	texture.Get ("ySize", target.ySize);
}

GS::ObjectState AnswerEachAttributeItem (const GS::ObjectState& parameters, const char* arrayField,
										 const std::function<GS::ObjectState (const GS::ObjectState& item, bool overwriteExisting)>& writeItem)
{
	const ObjectItems items = GetLeadingObjectItems (parameters, arrayField);
	bool overwriteExisting = false;
	parameters.Get ("overwriteExisting", overwriteExisting);
	GS::ObjectState answer;
	// Added before the loop, so an input without items still answers with the list the commands'
	// response schema requires.
	const auto add = answer.AddList<GS::ObjectState> ("attributeIds");
	for (const GS::ObjectState& item : items)
		add (writeItem (item, overwriteExisting));
	return answer;
}
