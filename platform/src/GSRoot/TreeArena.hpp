// One arena for a tree that a reader makes whole, top down: every object, list and text of the tree
// is carved from it, and the tree's root value owns it. Freeing the tree frees the arena at once,
// without a destructor call per container, while nothing of the tree has changed since it was read
// (a tree changed since is released value by value, as any other). Moves and copies out of the tree
// copy what they take, so nothing outside holds a part of the arena. Internal to acplatform.
//
// Meant for trees that are handed on read-only: a value moved out of it by the value's own move
// constructor (not through an assignment, an ObjectState or a List) still points into the arena.
#pragma once

#include "GSRoot/ObjectState.hpp"

namespace GS::Impl {

struct TreeArena;

// While a scope lives, the values its thread makes are carved from the scope's arena. Values made
// in it must be gone before the scope ends, unless HandTo gave the arena to the root of their tree.
class TreeArenaScope {
public:
	TreeArenaScope ();
	~TreeArenaScope ();
	TreeArenaScope (const TreeArenaScope&) = delete;
	TreeArenaScope& operator= (const TreeArenaScope&) = delete;

	// The tree is complete: its root, an object or list made in this scope, owns the arena from
	// now on, and the arena goes with it. A root of another kind holds nothing of the arena.
	void HandTo (const ObjectState::Value& root);

private:
	TreeArena* arena;
	TreeArena* previous;
};

}
