// The folder tree of each attribute type: folders are named by their path from the root, found
// by parent and name through the folder list's index, and kept with the attributes, out of undo.
#include "Attributes/AttributeStore.hpp"

#include "GSRoot/Array.hpp"
#include "StandIn/Calls.hpp"

#include <algorithm>
#include <unordered_set>

namespace acstub::model {

// The parent is part of the key, so the same name may occur under different parents. Folders
// directly below the root use the null guid as their parent.
std::string AttributeFolderKeys::ChildKey (const API_Guid& parent, const GS::UniString& name)
{
	return GuidText (parent) + "/" + name.ToUTF8 ();
}

}

using namespace acstub::model;

namespace {

// A null path and an empty one both give an empty list, which stands for the root folder.
std::vector<GS::UniString> PathOf (const API_AttributeFolder& folder)
{
	std::vector<GS::UniString> path;
	if (folder.path != nullptr)
		for (UIndex i = 0; i < folder.path->GetSize (); ++i)
			path.push_back ((*folder.path)[i]);
	return path;
}

// Type 1 with the path A, B gives "1:/A/B"; the root gives "1:".
std::string FolderKey (const API_AttributeFolder& folder)
{
	std::string key = std::to_string (folder.typeID) + ":";
	for (const GS::UniString& name : PathOf (folder))
		key += "/" + name.ToUTF8 ();
	return key;
}

// Test err before guid: a failed lookup leaves guid null, which would otherwise read as the root.
struct FolderLookup {
	GSErrCode err = NoError;
	API_Guid  guid = APINULLGuid;	// null: the root folder
};

// Walks the path from the root; APIERR_BADNAME where a name is empty or names no folder.
FolderLookup Resolve (const ProjectState& project, const API_AttributeFolder& folder)
{
	if (!IsAttributeType (folder.typeID))
		return { APIERR_BADPARS };
	// A type may have no tree yet. Then the empty path still resolves to the root, and any name
	// answers APIERR_BADNAME.
	const auto tree = project.attributeFolders.find (folder.typeID);
	FolderLookup found;
	for (const GS::UniString& name : PathOf (folder)) {
		const AttributeFolderData* child = tree != project.attributeFolders.end () && !name.IsEmpty ()
											   ? tree->second.FindByName (AttributeFolderKeys::ChildKey (found.guid, name)) : nullptr;
		if (child == nullptr)
			return { APIERR_BADNAME };
		found.guid = child->guid;
	}
	return found;
}

// A folder below the root: the root cannot be deleted, renamed or moved (APIERR_BADPARS).
FolderLookup ResolveBelowRoot (const ProjectState& project, const API_AttributeFolder& folder)
{
	FolderLookup found = Resolve (project, folder);
	if (found.err == NoError && IsNullGuid (found.guid))
		found.err = APIERR_BADPARS;
	return found;
}

// Inside the project the root is the null guid; callers get RootFolderGuid of the type instead.
API_Guid AnsweredGuid (API_AttrTypeID type, const API_Guid& folder)
{
	return IsNullGuid (folder) ? RootFolderGuid (type) : folder;
}

// The folder and every folder below it.
std::unordered_set<API_Guid> Subtree (const AttributeFolderList& tree, const API_Guid& top)
{
	std::unordered_set<API_Guid> subtree { top };
	// One pass is not enough, since a folder may stand in the list before its parent. With C (in
	// B) listed before B (in A) and A as top, the first pass adds B, the second C, and the third
	// adds nothing and ends the loop.
	for (bool grew = true; grew;) {
		grew = false;
		for (const AttributeFolderData& folder : tree)
			if (subtree.contains (folder.parent) && subtree.insert (folder.guid).second)
				grew = true;
	}
	return subtree;
}

}

GSErrCode ACAPI_Attribute_GetFolder (API_AttributeFolder& folder)
{
	if (GSErrCode err = acstub::CallWithKey ("ACAPI_Attribute_GetFolder", [&] { return FolderKey (folder); }))
		return err;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	const FolderLookup found = Resolve (session.project, folder);
	if (found.err != NoError)
		return found.err;
	folder.guid = AnsweredGuid (folder.typeID, found.guid);
	return NoError;
}

GSErrCode ACAPI_Attribute_CreateFolder (API_AttributeFolder& folder)
{
	if (GSErrCode err = acstub::CallWithKey ("ACAPI_Attribute_CreateFolder", [&] { return FolderKey (folder); }))
		return err;
	if (!IsAttributeType (folder.typeID))
		return APIERR_BADPARS;
	if (GSErrCode err = CheckAttributeTypeEditable (folder.typeID))
		return err;
	const std::vector<GS::UniString> path = PathOf (folder);
	// All names are checked before the tree is touched, so a bad name late in the path leaves no
	// half-made branch.
	if (std::any_of (path.begin (), path.end (), [] (const GS::UniString& name) { return name.IsEmpty (); }))
		return APIERR_BADNAME;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	AttributeFolderList& tree = session.project.attributeFolders[folder.typeID];
	API_Guid parent = APINULLGuid;
	for (const GS::UniString& name : path) {
		// Folders that exist are walked through and only missing ones are made: with A present,
		// the path A, B, C creates B and C. A path that exists in full succeeds and answers its
		// guid.
		if (const AttributeFolderData* child = tree.FindByName (AttributeFolderKeys::ChildKey (parent, name))) {
			parent = child->guid;
			continue;
		}
		AttributeFolderData created { NewGuid (), parent, name };
		// Taken before created is moved into the tree; the next name is looked up and made under
		// it.
		parent = created.guid;
		tree.push_back (std::move (created));
	}
	folder.guid = AnsweredGuid (folder.typeID, parent);
	return NoError;
}

GSErrCode ACAPI_Attribute_DeleteFolder (const API_AttributeFolder& folder)
{
	if (GSErrCode err = acstub::CallWithKey ("ACAPI_Attribute_DeleteFolder", [&] { return FolderKey (folder); }))
		return err;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	ProjectState& project = session.project;
	const FolderLookup found = ResolveBelowRoot (project, folder);
	if (found.err != NoError)
		return found.err;
	if (GSErrCode err = CheckAttributeTypeEditable (folder.typeID))
		return err;
	AttributeFolderList& tree = project.attributeFolders[folder.typeID];
	const std::unordered_set<API_Guid> subtree = Subtree (tree, found.guid);
	// Indices are gathered first, because the deletion removes entries from the very list this
	// loop walks.
	std::vector<API_AttributeIndex> contents;
	for (const AttributeData& attribute : project.attributes[folder.typeID])
		if (subtree.contains (attribute.folder))
			contents.push_back (attribute.attribute.header.index);
	// Attributes the project keeps, and the last of the type, survive this without an error, so
	// the list has to be read again below.
	DeleteAttributesOf (session, folder.typeID, contents);
	// A folder that still holds an attribute stays, and so do the folders above it.
	std::unordered_set<API_Guid> staying;
	// Climbs from each surviving attribute's folder until it leaves the subtree or meets a folder
	// already marked, whose parents are then marked too. Deleting A with a kept attribute in A/B
	// keeps A and B, while an empty A/C goes.
	for (const AttributeData& attribute : project.attributes[folder.typeID])
		for (API_Guid at = attribute.folder; subtree.contains (at) && staying.insert (at).second;)
			at = tree.Find (at)->parent;
	erase_if (tree, [&] (const AttributeFolderData& entry) { return subtree.contains (entry.guid) && !staying.contains (entry.guid); });
	return NoError;
}

GSErrCode ACAPI_Attribute_RenameFolder (const API_AttributeFolder& folder, const GS::UniString& newName)
{
	if (GSErrCode err = acstub::CallWithKey ("ACAPI_Attribute_RenameFolder", [&] { return FolderKey (folder) + " -> " + newName.ToUTF8 (); }))
		return err;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	const FolderLookup found = ResolveBelowRoot (session.project, folder);
	if (found.err != NoError)
		return found.err;
	if (GSErrCode err = CheckAttributeTypeEditable (folder.typeID))
		return err;
	if (newName.IsEmpty ())
		return APIERR_BADNAME;
	AttributeFolderList& tree = session.project.attributeFolders[folder.typeID];
	// Changed as a copy and put back through Replace, because the list finds folders by a key that
	// contains the name. The guid stays the same, so subfolders and attributes still refer to this
	// folder.
	AttributeFolderData renamed = *tree.Find (found.guid);
	const AttributeFolderData* sibling = tree.FindByName (AttributeFolderKeys::ChildKey (renamed.parent, newName));
	// The folder may find itself here: renaming it to the name it already has is no clash.
	if (sibling != nullptr && sibling->guid != renamed.guid)
		return APIERR_NAMEALREADYUSED;
	renamed.name = newName;
	tree.Replace (tree.PositionOf (found.guid), std::move (renamed));
	return NoError;
}

GSErrCode ACAPI_Attribute_Move (const GS::Array<API_AttributeFolder>& folders, const GS::Array<API_Guid>& attributes, const API_AttributeFolder& target)
{
	if (GSErrCode err = acstub::CallWithKey ("ACAPI_Attribute_Move", [&] {
			std::string key;
			for (UIndex i = 0; i < folders.GetSize (); ++i)
				key += FolderKey (folders[i]) + ",";
			for (UIndex i = 0; i < attributes.GetSize (); ++i)
				key += GuidText (attributes[i]) + ",";
			return key + " -> " + FolderKey (target); }))
		return err;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	ProjectState& project = session.project;
	const FolderLookup into = Resolve (project, target);
	if (into.err != NoError)
		return into.err;
	// One check covers the whole call, since folders of another type are refused and attributes
	// are looked up in this type only.
	if (GSErrCode err = CheckAttributeTypeEditable (target.typeID))
		return err;
	// All or none: the moves are made on a copy of the tree, checked one by one.
	AttributeFolderList tree = project.attributeFolders[target.typeID];
	for (UIndex i = 0; i < folders.GetSize (); ++i) {
		if (folders[i].typeID != target.typeID)
			return APIERR_BADPARS;
		// Paths are resolved in the unchanged project, so each one means what it meant when the
		// call began, even if an earlier entry has moved a folder above it. The guid then finds
		// the folder in the copy.
		const FolderLookup moved = ResolveBelowRoot (project, folders[i]);
		if (moved.err != NoError)
			return moved.err;
		// Asked of the copy, so that moves already made in this call count.
		if (Subtree (tree, moved.guid).contains (into.guid))
			return APIERR_BADPARS;	// a folder into itself or one of its subfolders
		AttributeFolderData entry = *tree.Find (moved.guid);
		// Must come before the name check, where a folder already in the target would clash with
		// itself.
		if (entry.parent == into.guid)
			continue;
		// Also catches two folders of this call: moving X/A and Y/A into the same target fails at
		// the second.
		if (tree.FindByName (AttributeFolderKeys::ChildKey (into.guid, entry.name)) != nullptr)
			return APIERR_NAMEALREADYUSED;
		entry.parent = into.guid;
		tree.Replace (tree.PositionOf (moved.guid), std::move (entry));
	}
	// Attributes are only collected here, so an unknown guid still ends the call with nothing
	// changed.
	std::vector<AttributeData*> movedAttributes;
	for (UIndex i = 0; i < attributes.GetSize (); ++i) {
		const AttributeData* attribute = FindAttributeByGuid (project, target.typeID, attributes[i]);
		if (attribute == nullptr)
			return APIERR_BADID;
		movedAttributes.push_back (const_cast<AttributeData*> (attribute));
	}
	// No check follows from here on. The collected pointers stay good because only the folder tree
	// is replaced, not the attribute list.
	project.attributeFolders[target.typeID] = std::move (tree);
	for (AttributeData* attribute : movedAttributes)
		attribute->folder = into.guid;
	return NoError;
}
