// The project file's "elements" list item by item, so that saving and opening a large model build
// no tree of the whole list. Internal to acplatform.
#pragma once

#include "Core/FileValues.hpp"

#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace acstub::model {

// Each element in creation order as its list item, a window's or door's marker inside it.
void ForEachElementFileItem (const ProjectState& project, const std::function<void (const Json&)>& take);

// One list item read without the project. Putting the items in file order, once the domains they
// refer to have loaded, fails where reading the whole list would.
struct ElementFileItem {
	ElementData                element;
	std::optional<ElementData> marker;
	std::exception_ptr         markerProblem;	// thrown when the item is put, after its element
};
ElementFileItem ReadElementFileItem (const Json& item, const std::string& where);
void PutElementFileItem (ElementFileItem&& item, const std::string& where, ProjectState& project);

// The list as read ahead by a streaming reader: the items up to the first that does not read, and
// what is wrong with that one.
struct ReadElementList {
	std::vector<ElementFileItem> items;
	std::exception_ptr           problem;
};
void PutElementList (ReadElementList&& list, ProjectState& project);

}
