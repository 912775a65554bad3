// GS::Owner<T>: the one owner of a heap object; ownership moves, never copies.
#pragma once

#include <memory>
#include <type_traits>
#include <utility>

namespace GS {

// Holds a heap object through a std::unique_ptr, so it is deleted with its owner, and a move
// leaves the source null.
template <typename T>
class Owner {
public:
	Owner () = default;
	Owner (std::nullptr_t) {}
	explicit Owner (T* object) : object (object) {}

	Owner (Owner&&) noexcept = default;
	Owner& operator= (Owner&&) noexcept = default;

	// Takes over from an owner of a convertible type, such as a derived class. Deletion then goes
	// through T*, so a base T needs a virtual destructor.
	template <typename U> requires std::is_convertible_v<U*, T*>
	Owner (Owner<U>&& other) noexcept : object (other.Release ()) {}

	// The object held before is deleted here.
	template <typename U> requires std::is_convertible_v<U*, T*>
	Owner& operator= (Owner<U>&& other) noexcept { object.reset (other.Release ()); return *this; }

	T*   Get () const { return object.get (); }
	T*   operator-> () const { return object.get (); }
	// Unchecked: the owner must not be null.
	T&   operator* () const { return *object; }
	bool IsNull () const { return object == nullptr; }
	explicit operator bool () const { return object != nullptr; }

	// Gives up ownership: the caller now deletes the object.
	[[nodiscard]] T* Release () { return object.release (); }

private:
	std::unique_ptr<T> object;
};

template <typename T, typename... Args>
Owner<T> NewOwned (Args&&... args)
{
	return Owner<T> (new T (std::forward<Args> (args)...));
}

}
