// Attribute folders: creating, deleting and renaming them by type and path, and moving attributes
// and folders into a folder of their type.
#include "Commands/Attribute/Folders/FoldersCommands.hpp"

#include "Converters/FolderPaths.hpp"

#include "Commands/Attribute/Common/AttributeReading.hpp"

#include "ACAPI/APIAttributes.hpp"
#include "Framework/ObjectItems.hpp"

namespace {

// A folder read from {"attributeType", "path"}; it owns the path that its record points to.
class FolderReference {
public:
	FolderReference () = default;
	// A record made by Record points into this object's path, so the reference must outlive its
	// records. With copying barred, functions have to take it by reference.
	FolderReference (const FolderReference&) = delete;
	FolderReference& operator= (const FolderReference&) = delete;

	// Nothing when the reference is usable, else the failed result of the item.
	GS::Optional<GS::ObjectState> Read (const GS::ObjectState& item);

	// Still API_ZombieAttrID before Read, and again after Read has met an unknown attributeType.
	API_AttrTypeID                  Type () const { return type; }
	const GS::Array<GS::UniString>& Path () const { return path; }
	// A path that was left out also counts as the root, so work that must not touch the root has
	// to ask this first.
	bool                            IsRoot () const { return path.IsEmpty (); }
	// The names joined with slashes, for messages only; the root gives an empty text.
	GS::UniString                   PathText () const;
	// Archicad's record of the folder, the guid empty.
	API_AttributeFolder             Record () { return { type, &path, APINULLGuid }; }
	// Whether the folder exists; its guid goes into the record.
	bool                            Resolve (API_AttributeFolder& record) const;

private:
	API_AttrTypeID           type = API_ZombieAttrID;
	GS::Array<GS::UniString> path;
};

GS::Optional<GS::ObjectState> FolderReference::Read (const GS::ObjectState& item)
{
	GS::UniString typeName;
	item.Get ("attributeType", typeName);
	type = ConvertAttributeTypeStringToID (typeName);
	if (type == API_ZombieAttrID)
		return CreateFailedExecutionResult (APIERR_BADPARS, GS::UniString::Printf ("Invalid attributeType '%T'.", typeName.ToPrintf ()));
	// Cleared first, so that an item without a path means the root and not the path of an earlier
	// Read.
	path.Clear ();
	item.Get ("path", path);
	// An empty list passes as the root, while ["A", ""] is refused.
	for (const GS::UniString& name : path)
		if (name.IsEmpty ())
			return CreateFailedExecutionResult (APIERR_BADPARS, "A folder name in path must not be empty.");
	return GS::NoValue;
}

GS::UniString FolderReference::PathText () const
{
	GS::UniString text;
	for (UIndex i = 0; i < path.GetSize (); ++i) {
		// The slash goes before every name but the first: ["A", "B"] becomes "A/B". A slash inside
		// a name is not escaped, so the text cannot be split back reliably.
		if (i > 0)
			text.Append ("/");
		text.Append (path[i]);
	}
	return text;
}

bool FolderReference::Resolve (API_AttributeFolder& record) const
{
	// Emptied first, so that a guid left from earlier cannot pass for the result of this look-up.
	record.guid = APINULLGuid;
	// Both conditions count: a call that reports no error but leaves the guid empty is taken as
	// not found.
	return ACAPI_Attribute_GetFolder (record) == NoError && record.guid != APINULLGuid;
}

// The form must hold exactly one %T, which receives the path text.
GS::ObjectState FolderFailure (GSErrCode code, const char* form, const FolderReference& folder)
{
	// The temporary path text lives until the end of this full expression, long enough for the
	// formatting to use it.
	return CreateFailedExecutionResult (code, GS::UniString::Printf (form, folder.PathText ().ToPrintf ()));
}

GS::ObjectState NotFound (const FolderReference& folder)
{
	return FolderFailure (APIERR_BADID, "Attribute folder '%T' not found.", folder);
}

// Runs the item's work on a readable reference that is not the root folder.
GS::ObjectState ForFolderBelowRoot (const GS::ObjectState& item, const char* rootMessage,
									const std::function<GS::ObjectState (FolderReference&)>& work)
{
	// The reference lives in this frame. The work may use it and its records while it runs, but
	// must not keep either.
	FolderReference folder;
	if (GS::Optional<GS::ObjectState> failure = folder.Read (item); failure.HasValue ())
		return *failure;
	// Checked after Read, so an unknown type is reported before the root message.
	if (folder.IsRoot ())
		return CreateFailedExecutionResult (APIERR_BADPARS, rootMessage);
	return work (folder);
}

// {"executionResults"}: one result per item of "attributeFolders" (a missing list reads as empty).
GS::ObjectState AnswerPerFolder (const GS::ObjectState& parameters, const std::function<GS::ObjectState (const GS::ObjectState&)>& handleItem)
{
	ObjectItems items;
	GetObjectItems (parameters, "attributeFolders", items);
	GS::ObjectState response;
	const auto add = response.AddList<GS::ObjectState> ("executionResults");
	// Results follow the order of the items, and a failed item does not stop the ones after it.
	for (const GS::ObjectState& item : items)
		add (handleItem (item));
	return response;
}

GS::ObjectState CreateFolder (const GS::ObjectState& item)
{
	return ForFolderBelowRoot (item, "path must not be empty: the root folder always exists.", [] (FolderReference& folder) {
		API_AttributeFolder record = folder.Record ();
		// There is no look-up beforehand: if the folder cannot be created, Archicad's own error
		// code becomes the item's result.
		if (const GSErrCode err = ACAPI_Attribute_CreateFolder (record); err != NoError)
			return FolderFailure (err, "Failed to create attribute folder '%T'.", folder);
		return CreateSuccessfulExecutionResult ();
	});
}

GS::ObjectState DeleteFolder (const GS::ObjectState& item)
{
	return ForFolderBelowRoot (item, "The root folder cannot be deleted.", [] (FolderReference& folder) {
		API_AttributeFolder record = folder.Record ();
		// Resolve also puts the guid into the record, so it has to run before the deletion.
		if (!folder.Resolve (record))
			return NotFound (folder);
		if (const GSErrCode err = ACAPI_Attribute_DeleteFolder (record); err != NoError)
			return FolderFailure (err, "Failed to delete attribute folder '%T'.", folder);
		return CreateSuccessfulExecutionResult ();
	});
}

GS::ObjectState RenameFolder (const GS::ObjectState& item)
{
	// Capturing the item by reference is enough, because the work runs before ForFolderBelowRoot
	// returns.
	return ForFolderBelowRoot (item, "The root folder cannot be renamed.", [&item] (FolderReference& folder) {
		GS::UniString newName;
		item.Get ("newName", newName);
		// Tested before the look-up, so an empty newName is reported even when the folder does not
		// exist either.
		if (newName.IsEmpty ())
			return CreateFailedExecutionResult (APIERR_BADPARS, "newName must not be empty.");
		API_AttributeFolder record = folder.Record ();
		if (!folder.Resolve (record))
			return NotFound (folder);
		if (const GSErrCode err = ACAPI_Attribute_RenameFolder (record, newName); err != NoError)
			return FolderFailure (err, "Failed to rename attribute folder '%T'.", folder);
		return CreateSuccessfulExecutionResult ();
	});
}

GS::ObjectState MoveAttribute (const GS::ObjectState& item, const API_AttributeFolder& target)
{
	AttributeRecord attribute;
	// The search uses the target folder's type, so an attribute of another type is refused here
	// and never reaches the move.
	if (attribute.ReadByGuid (target.typeID, GetGuidFromArrayItem ("attributeId", item)) != NoError)
		return CreateFailedExecutionResult (APIERR_BADID, "Attribute not found among the attributes of the target folder's type.");
	// The first list holds folders, the second attribute guids; MoveFolder fills them the other
	// way round.
	if (const GSErrCode err = ACAPI_Attribute_Move ({}, { attribute.Guid () }, target); err != NoError)
		return CreateFailedExecutionResult (err, "Failed to move the attribute.");
	return CreateSuccessfulExecutionResult ();
}

GS::ObjectState MoveFolder (const GS::ObjectState& item, const FolderReference& targetFolder, const API_AttributeFolder& target)
{
	return ForFolderBelowRoot (item, "The root folder cannot be moved.", [&] (FolderReference& folder) {
		// This comes before the path comparison, since equal paths under different types name
		// different folders.
		if (folder.Type () != targetFolder.Type ())
			return CreateFailedExecutionResult (APIERR_BADPARS, "The attributeType of the folder differs from the target folder's.");
		// Moving ["A"] into ["A", "B"] would put a folder inside its own subfolder. Comparing the
		// paths catches this without a look-up.
		if (IsPathWithin (targetFolder.Path (), folder.Path ()))
			return FolderFailure (APIERR_BADPARS, "Attribute folder '%T' cannot be moved into itself or one of its subfolders.", folder);
		API_AttributeFolder record = folder.Record ();
		if (!folder.Resolve (record))
			return NotFound (folder);
		if (const GSErrCode err = ACAPI_Attribute_Move ({ record }, {}, target); err != NoError)
			return FolderFailure (err, "Failed to move attribute folder '%T'.", folder);
		return CreateSuccessfulExecutionResult ();
	});
}

}

GS::ObjectState CreateAttributeFoldersCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	return AnswerPerFolder (parameters, CreateFolder);
}

GS::ObjectState DeleteAttributeFoldersCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	return AnswerPerFolder (parameters, DeleteFolder);
}

GS::ObjectState RenameAttributeFoldersCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	return AnswerPerFolder (parameters, RenameFolder);
}

GS::ObjectState MoveAttributesAndFoldersCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	// Stands in for a missing targetFolder, so that Read judges it like an object without fields.
	const GS::ObjectState noTarget;
	const GS::ObjectState* targetItem = parameters.GetObject ("targetFolder");
	FolderReference targetFolder;
	// Without a usable target no item can be moved, so the whole command fails here instead of
	// answering per item.
	if (targetFolder.Read (targetItem != nullptr ? *targetItem : noTarget).HasValue ())
		return CreateErrorResponse (APIERR_BADPARS, "Invalid targetFolder: the attributeType is unknown or a folder name in path is empty.");
	// The target points to the path inside targetFolder, which therefore has to stay alive through
	// both loops. It is resolved once and shared by all moves.
	API_AttributeFolder target = targetFolder.Record ();
	// Archicad's look-up need not know the root folder; an empty guid stands for it.
	if (!targetFolder.Resolve (target) && !targetFolder.IsRoot ())
		return CreateErrorResponse (APIERR_BADID, GS::UniString::Printf ("Target attribute folder '%T' not found.", targetFolder.PathText ().ToPrintf ()));

	ObjectItems attributes;
	ObjectItems folders;
	GetObjectItems (parameters, "attributeIds", attributes);
	GetObjectItems (parameters, "attributeFolders", folders);
	GS::ObjectState response;
	const auto addAttributeResult = response.AddList<GS::ObjectState> ("attributeExecutionResults");
	for (const GS::ObjectState& item : attributes)
		addAttributeResult (MoveAttribute (item, target));
	const auto addFolderResult = response.AddList<GS::ObjectState> ("folderExecutionResults");
	// Each folder is looked up only when its turn comes, after the earlier moves. With target
	// ["T"], moving ["A"] first means that ["A", "B"] is no longer found under its old path.
	for (const GS::ObjectState& item : folders)
		addFolderResult (MoveFolder (item, targetFolder, target));
	return response;
}
