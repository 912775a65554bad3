// GetHotlinks: the module and XRef node trees of the project, as Archicad nests them.
#include "Commands/Project/Hotlinks/HotlinksCommands.hpp"
#include "Commands/Project/Hotlinks/HotlinkShared.hpp"

// Builds one node's object and recurses into its children through the table, which maps a node to
// its child nodes. With A under the root and B under A, Execute lists A, and B appears in A's
// children.
GS::ObjectState DumpHotlinkWithChildren (const API_Guid& node, GS::HashTable<API_Guid, GS::Array<API_Guid>>& tree)
{
	GS::ObjectState object;
	const GS::Optional<GS::UniString> location = GetLocationOfHotlink (node);
	if (location.HasValue ())
		object.Add ("location", location.Get ());
	object.Add ("hotlinkNodeId", CreateGuidObjectState (node));

	{
		API_HotlinkNode record;
		record.guid = node;
		// A record that does not read leaves out name and type, while the id, instances and
		// children are still given; types other than XRef read as Module.
		if (ACAPI_Hotlink_GetHotlinkNode (&record) == NoError) {
			object.Add ("name", GetHotlinkNodeName (record));
			object.Add ("type", GS::UniString (record.type == APIHotlink_XRef ? "XRef" : "Module"));
		}
	}

	GS::Array<API_Guid> instances;
	if (ACAPI_Hotlink_GetHotlinkInstances (&node, &instances) == NoError) {
		const auto& list = object.AddList<GS::ObjectState> ("instances");
		for (const API_Guid& instance : instances)
			list (CreateIdObjectState ("elementId", instance));
	}

	// A copy: the recursion below reads the same table.
	GS::Array<API_Guid> children;
	// A node without an entry in the table has no children, and its object then gets no children
	// list.
	if (const GS::Array<API_Guid>* present = tree.GetPtr (node))
		children = *present;
	if (!children.IsEmpty ()) {
		const auto& list = object.AddList<GS::ObjectState> ("children");
		for (const API_Guid& child : children)
			list (DumpHotlinkWithChildren (child, tree));
	}
	return object;
}

GS::ObjectState GetHotlinksCommand::Execute (const GS::ObjectState&, GS::ProcessControl&) const
{
	GS::ObjectState response;
	const auto& hotlinks = response.AddList<GS::ObjectState> ("hotlinks");
	for (const API_HotlinkTypeID type : { APIHotlink_Module, APIHotlink_XRef }) {
		API_Guid root = APINULLGuid;
		// A type whose root or tree cannot be read is skipped, so the other type is still listed.
		if (ACAPI_Hotlink_GetHotlinkRootNodeGuid (&type, &root) != NoError)
			continue;
		GS::HashTable<API_Guid, GS::Array<API_Guid>> tree;
		if (ACAPI_Hotlink_GetHotlinkNodeTree (&root, &tree) != NoError)
			continue;
		GS::Array<API_Guid> topLevel;
		// The root is a container and is not listed itself; its direct children form the top
		// level.
		if (const GS::Array<API_Guid>* present = tree.GetPtr (root))
			topLevel = *present;
		for (const API_Guid& node : topLevel)
			hotlinks (DumpHotlinkWithChildren (node, tree));
	}
	return response;
}
