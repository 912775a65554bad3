// GS::Optional<T>: a value or none; "no value" differs from any value, an empty text included.
#pragma once

#include <optional>
#include <type_traits>
#include <utility>

namespace GS {

// A value or nothing, kept in one std::optional that the constructors fill and NoValue or Clear
// empties. Reads through Get, * and -> use its checked value (), so callers test HasValue first or
// handle the exception.
struct NoValueSelector {
	// Being explicit, it keeps a bare {} from turning into this tag.
	explicit constexpr NoValueSelector () = default;
};

inline constexpr NoValueSelector NoValue {};

template <typename T>
class Optional {
public:
	Optional () = default;
	Optional (NoValueSelector) {}
	Optional (const T& value) : value (value) {}
	Optional (T&& value) : value (std::move (value)) {}

	// Lets Optional<UniString> take a literal, as "return u"text";" does.
	template <typename U>
		requires (std::is_constructible_v<T, U&&> && !std::is_same_v<std::remove_cvref_t<U>, T> &&
				  !std::is_same_v<std::remove_cvref_t<U>, Optional> && !std::is_same_v<std::remove_cvref_t<U>, NoValueSelector>)
	Optional (U&& value) : value (std::in_place, std::forward<U> (value)) {}

	Optional& operator= (NoValueSelector) { value.reset (); return *this; }

	bool HasValue () const { return value.has_value (); }
	bool IsEmpty () const { return !value.has_value (); }
	void Clear () { value.reset (); }

	// Without a value these throw std::bad_optional_access.
	T&       Get () & { return value.value (); }
	const T& Get () const& { return value.value (); }
	// On a temporary the result refers into that temporary, so it must be used or moved from
	// before the full expression ends.
	T&&      Get () && { return std::move (value.value ()); }

	// Throws when empty, as Get does; std::optional's own * makes no such promise.
	T&       operator* () & { return value.value (); }
	const T& operator* () const& { return value.value (); }
	T*       operator-> () { return &value.value (); }
	const T* operator-> () const { return &value.value (); }

	const std::optional<T>& Std () const { return value; }

	// Two empty ones are equal; an empty one differs even from one holding T {}.
	friend bool operator== (const Optional& a, const Optional& b) { return a.value == b.value; }

private:
	std::optional<T> value;
};

}
