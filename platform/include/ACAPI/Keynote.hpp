// The project's keynotes as their object interface gives them: a hidden root folder, folders that
// hold folders and items, and the autotext tokens that make a label show a field of an item.
// Folders and items are handles onto the project's objects: copies share the object, and a handle
// onto an object that is gone answers an error (its plain getters read empty), never a crash.
// Changes need an undoable step.
#pragma once

#include "ACAPI/ModifierBase.hpp"
#include "GSRoot/Guid.hpp"

#include <vector>

namespace ACAPI::Keynote {

class KeynoteItem : public ObjectBase {
public:
	GSErrCode CheckAlive () const override;

	GS::Guid      GetId () const { return id; }
	GS::UniString GetKey () const;
	GS::UniString GetTitle () const;
	GS::UniString GetDescription () const;
	GS::UniString GetReference () const;
	// As Archicad shows the item: "key - title".
	GS::UniString GetUIText () const;

	Result<void> SetKey (const GS::UniString& key) const;
	Result<void> SetTitle (const GS::UniString& title) const;
	Result<void> SetDescription (const GS::UniString& description) const;
	Result<void> SetReference (const GS::UniString& reference) const;

private:
	friend class KeynoteFolder;
	explicit KeynoteItem (const GS::Guid& id) : id (id) {}

	GS::Guid id;
};

class KeynoteFolder : public ObjectBase {
public:
	GSErrCode CheckAlive () const override;

	GS::Guid      GetId () const { return id; }
	GS::UniString GetKey () const;
	GS::UniString GetTitle () const;
	GS::UniString GetReference () const;
	GS::UniString GetUIText () const;

	Result<std::vector<KeynoteFolder>> GetDirectSubFolders () const;
	Result<std::vector<KeynoteItem>>   GetDirectItems () const;
	// The root folder has no parent: an error.
	Result<KeynoteFolder> GetParentFolder () const;

	// The new folder or item comes last among its siblings; an empty key is refused, a key that a
	// sibling has already is not.
	Result<KeynoteFolder> AddSubFolder (const GS::UniString& key, const GS::UniString& title) const;
	Result<KeynoteItem>   AddItem (const GS::UniString& key) const;

	Result<void> SetKey (const GS::UniString& key) const;
	Result<void> SetTitle (const GS::UniString& title) const;
	Result<void> SetReference (const GS::UniString& reference) const;

	// Removes the first direct subfolder with the key and title, with all it holds; the first
	// direct item with the key.
	Result<void> RemoveSubFolder (const GS::UniString& key, const GS::UniString& title) const;
	Result<void> RemoveItem (const GS::UniString& key) const;

private:
	friend class KeynoteManager;
	explicit KeynoteFolder (const GS::Guid& id) : id (id) {}

	GS::Guid id;
};

class KeynoteManager {
public:
	enum class AutoTextTokenSelector {
		Key = 0,
		Title = 1,
		Description = 2,
		Reference = 3
	};

	// For the add-on that holds the token; a token of no add-on is refused.
	static Result<KeynoteManager> Create (const API_Token& token);

	Result<KeynoteFolder> GetRootFolder () const;
	// The text that, put into a label, shows the field of the item; an error for an id that names
	// no item.
	Result<GS::UniString> GetAutoTextTokenFor (const GS::Guid& itemId, AutoTextTokenSelector selector) const;

private:
	KeynoteManager () = default;
};

}
