// GS::Object and GS::Ref: a counted reference onto a platform object.
#pragma once

#include <cstddef>
#include <memory>
#include <type_traits>
#include <utility>

namespace GS {

// Base of the objects that travel by GS::Ref where the type is not known to the holder.
class Object {
public:
	virtual ~Object ();
};

// The counting policy of a Ref; the thread-safe count is the only one there is.
struct Counter {};

template <class T, class C = Counter>
class Ref {
public:
	Ref () = default;
	Ref (std::nullptr_t) {}
	explicit Ref (T* object) : ptr (object) {}
	template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
	Ref (const Ref<U, C>& other) : ptr (other.ptr) {}
	template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
	Ref (Ref<U, C>&& other) : ptr (std::move (other.ptr)) {}

	T* operator-> () const { return ptr.get (); }
	T& operator* () const { return *ptr; }
	T* Get () const { return ptr.get (); }
	bool IsNull () const { return ptr == nullptr; }
	explicit operator bool () const { return ptr != nullptr; }

	bool operator== (std::nullptr_t) const { return ptr == nullptr; }
	bool operator!= (std::nullptr_t) const { return ptr != nullptr; }
	template <class U>
	bool operator== (const Ref<U, C>& other) const { return ptr == other.ptr; }
	template <class U>
	bool operator!= (const Ref<U, C>& other) const { return ptr != other.ptr; }

private:
	template <class U, class D> friend class Ref;
	template <class To, class From, class D> friend Ref<To, D> DynamicCast (const Ref<From, D>&);
	template <class U, class... A> friend Ref<U> NewRef (A&&...);

	explicit Ref (std::shared_ptr<T> p) : ptr (std::move (p)) {}

	std::shared_ptr<T> ptr;
};

template <class T, class... A>
Ref<T> NewRef (A&&... args)
{
	return Ref<T> (std::make_shared<T> (std::forward<A> (args)...));
}

// Empty when the object is not a To.
template <class To, class From, class C>
Ref<To, C> DynamicCast (const Ref<From, C>& from)
{
	return Ref<To, C> (std::dynamic_pointer_cast<To> (from.ptr));
}

}
