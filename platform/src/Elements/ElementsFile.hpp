// The project file's "elements" list item by item, so that saving and opening a large model build
// no tree of the whole list. Internal to acplatform.
#pragma once

#include "Core/FileValues.hpp"

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace acstub::model {

class FileTextWriter;

// Each element in creation order as its list item, a window's or door's marker inside it.
void ForEachElementFileItem (const ProjectState& project, const std::function<void (const Json&)>& take);
// The same list written as its text, at the depth of the list's member: the bytes the items' trees
// would give, without building them.
void WriteElementFileItems (const ProjectState& project, FileTextWriter& out, int depth);

// One list item read without the project. Putting the items in file order, once the domains they
// refer to have loaded, fails where reading the whole list would.
struct ElementFileItem {
	ElementData                element;
	std::optional<ElementData> marker;
	std::exception_ptr         markerProblem;	// thrown when the item is put, after its element
};
ElementFileItem ReadElementFileItem (const Json& item, const std::string& where);

// The values of one list item as a reader met them, kept flat: reading an item builds no tree.
// Each text is followed by a zero in texts, so that it can be handed on as a C string.
struct FileToken {
	enum class Kind : UInt8 { Null, Bool, Integer, Unsigned, Real, String, Key, Object, Array };
	Kind   kind = Kind::Null;
	UInt32 length = 0;	// of a text; of a container: the index of the token after its last
	union {
		bool   boolean;
		Int64  integer;
		UInt64 whole;
		double real;
		size_t offset;	// of a text in texts
	};
};

class FileTokens {
public:
	void Clear ();
	bool Whole () const { return !tokens.empty () && open.empty (); }
	bool InContainer () const { return !open.empty (); }

	void Null ();
	void Bool (bool value);
	void Integer (Int64 value);
	void Unsigned (UInt64 value);
	void Real (double value);
	void String (const std::string& text);
	void Key (const std::string& text);
	void Start (FileToken::Kind container);
	void End ();

	const std::vector<FileToken>& Tokens () const { return tokens; }
	std::string_view Text (const FileToken& token) const { return { texts.data () + token.offset, token.length }; }
	const char* CText (const FileToken& token) const { return texts.data () + token.offset; }
	// The tree the JSON library builds of the same values.
	Json ToJson () const;

private:
	void PutText (FileToken::Kind kind, const std::string& text);

	std::vector<FileToken> tokens;
	std::string            texts;
	std::vector<size_t>    open;
};

// The item read straight from its values: none where they are not what a file written now holds,
// and the item is to be read through its tree (ReadElementFileItem of its ToJson), so that a
// faulty item fails where and as it did. It reaches nothing of the project or the session, so it
// may run on any thread.
std::optional<ElementFileItem> ReadElementFileItemStraight (const FileTokens& item);
// Every guid an item names, as a value or as a key, in the order they come.
void CollectItemGuids (const FileTokens& item, std::vector<API_Guid>& guids);
// parametersShared: the item's parameter lists went through ShareEqualParameters already.
void PutElementFileItem (ElementFileItem&& item, const std::string& where, ProjectState& project, bool parametersShared = false);

// The list as read ahead by a streaming reader: the items up to the first that does not read, and
// what is wrong with that one. The items wait in the store's compact form (a whole record each,
// with its marker's, would hold the model twice over while it is read).
struct ReadElementList {
	struct Item {
		ElementPtr         element;
		ElementPtr         marker;	// null: none
		std::exception_ptr markerProblem;
	};
	std::vector<Item>  items;
	std::exception_ptr problem;

	static Item Compacted (ElementFileItem&& item);
	void Keep (ElementFileItem&& item);
};

// Reads the items of the list while the reader is still at the text: each item goes, in batches,
// to worker threads that read it straight and compact it; an item that must be read through its
// tree is read so here, in its turn. The items are kept in file order, up to the first that does
// not read, as one by one, and the guids of every item are collected.
class ElementItemReading {
public:
	ElementItemReading (ReadElementList& list, std::vector<API_Guid>& guids);
	~ElementItemReading ();
	ElementItemReading (const ElementItemReading&) = delete;
	ElementItemReading& operator= (const ElementItemReading&) = delete;

	// Takes the whole item; item is left empty (with the room of an earlier one).
	void Take (FileTokens& item);
	// Waits for every item taken and keeps it.
	void Finish ();

	struct Batch;
	struct Workers;

private:
	void Submit ();
	void Collect (bool waitForAll);
	void Keep (Batch& batch);

	ReadElementList&                    list;
	std::vector<API_Guid>&              guids;
	std::unique_ptr<Workers>            workers;	// started with the first whole batch
	std::unique_ptr<Batch>              filling;
	std::vector<std::unique_ptr<Batch>> spare;
	size_t                              taken = 0;
	bool                                alone = false;	// no workers: each batch is read as it is whole
};
void PutElementList (ReadElementList&& list, ProjectState& project);
// The element as the store keeps it: in a block as long as its own type's record.
ElementPtr CompactElement (ElementData&& element);

}
