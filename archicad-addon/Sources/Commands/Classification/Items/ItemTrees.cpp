/*
 * Turns request nodes into item records and creates them by recursion, passing each new item's
 * guid down as the parent of its children. The first error code travels up through all levels
 * unchanged.
 */
#include "Commands/Classification/Items/ItemTrees.hpp"

API_ClassificationItem ItemRecordOfNode (const GS::ObjectState& node)
{
	API_ClassificationItem item;
	item.guid = APINULLGuid;
	node.Get ("id", item.id);
	node.Get ("name", item.name);
	node.Get ("description", item.description);
	return item;
}

ObjectItems ChildNodesOf (const GS::ObjectState& node)
{
	return GetLeadingObjectItems (node, "children");
}

GSErrCode CreateClassificationItemsRecursively (const ObjectItems& nodes, const API_Guid& systemGuid, const API_Guid& parentGuid)
{
	for (const GS::ObjectState& node : nodes) {
		API_ClassificationItem item = ItemRecordOfNode (node);
		if (const GSErrCode err = ACAPI_Classification_CreateClassificationItem (item, systemGuid, parentGuid, APINULLGuid); err != NoError)
			return err;
		const ObjectItems children = ChildNodesOf (node);
		if (children.IsEmpty ())
			continue;
		// Uses the guid that the creation call wrote into item; before that call it was null.
		if (const GSErrCode err = CreateClassificationItemsRecursively (children, systemGuid, item.guid); err != NoError)
			return err;
	}
	return NoError;
}
