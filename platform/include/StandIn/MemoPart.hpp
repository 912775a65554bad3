// One part of an element's memo as the project keeps it: absent, or a value of its own on the heap.
// It reads and writes like std::optional, but an absent part is one null pointer, so an element
// pays only for the parts it has (a wall's memo of 40-odd parts is a few hundred bytes, not two
// kilobytes of empty optionals). Copies are deep: a memo is a value.
#pragma once

#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

namespace acstub {

template <typename T>
class MemoPart {
public:
	using value_type = T;

	MemoPart () noexcept = default;
	MemoPart (std::nullopt_t) noexcept {}
	MemoPart (const MemoPart& other) : part (other.part != nullptr ? std::make_unique<T> (*other.part) : nullptr) {}
	MemoPart (MemoPart&& other) noexcept = default;
	MemoPart (const std::optional<T>& other) : part (other.has_value () ? std::make_unique<T> (*other) : nullptr) {}
	MemoPart (std::optional<T>&& other) : part (other.has_value () ? std::make_unique<T> (std::move (*other)) : nullptr) {}
	template <typename U = T,
			  typename = std::enable_if_t<std::is_constructible_v<T, U&&> && !std::is_same_v<std::decay_t<U>, MemoPart> &&
										  !std::is_same_v<std::decay_t<U>, std::nullopt_t> &&
										  !std::is_same_v<std::decay_t<U>, std::optional<T>>>>
	MemoPart (U&& value) : part (std::make_unique<T> (std::forward<U> (value)))
	{
	}

	MemoPart& operator= (const MemoPart& other)
	{
		if (this != &other)
			Set (other.part.get ());
		return *this;
	}
	MemoPart& operator= (MemoPart&& other) noexcept = default;
	MemoPart& operator= (std::nullopt_t) noexcept
	{
		part.reset ();
		return *this;
	}
	MemoPart& operator= (const std::optional<T>& other)
	{
		Set (other.has_value () ? &*other : nullptr);
		return *this;
	}
	MemoPart& operator= (std::optional<T>&& other)
	{
		if (other.has_value ())
			*this = std::move (*other);
		else
			part.reset ();
		return *this;
	}
	template <typename U = T,
			  typename = std::enable_if_t<std::is_constructible_v<T, U&&> && std::is_assignable_v<T&, U&&> &&
										  !std::is_same_v<std::decay_t<U>, MemoPart> && !std::is_same_v<std::decay_t<U>, std::nullopt_t> &&
										  !std::is_same_v<std::decay_t<U>, std::optional<T>>>>
	MemoPart& operator= (U&& value)
	{
		if (part != nullptr)
			*part = std::forward<U> (value);
		else
			part = std::make_unique<T> (std::forward<U> (value));
		return *this;
	}

	template <typename... Args>
	T& emplace (Args&&... args)
	{
		part = std::make_unique<T> (std::forward<Args> (args)...);
		return *part;
	}
	void reset () noexcept { part.reset (); }

	bool     has_value () const noexcept { return part != nullptr; }
	explicit operator bool () const noexcept { return part != nullptr; }

	T&       operator* () & { return *part; }
	const T& operator* () const& { return *part; }
	T*       operator-> () { return part.get (); }
	const T* operator-> () const { return part.get (); }
	T&       value () & { return part != nullptr ? *part : throw std::bad_optional_access (); }
	const T& value () const& { return part != nullptr ? *part : throw std::bad_optional_access (); }
	template <typename U>
	T value_or (U&& otherwise) const
	{
		return part != nullptr ? *part : static_cast<T> (std::forward<U> (otherwise));
	}

	// A copy as an optional, for code that takes one (the conversion copies the whole part: the
	// stand-in itself reads parts in place).
	std::optional<T> ToOptional () const { return part != nullptr ? std::optional<T> (*part) : std::nullopt; }
	operator std::optional<T> () const { return ToOptional (); }

	friend bool operator== (const MemoPart& a, std::nullopt_t) noexcept { return a.part == nullptr; }
	friend bool operator== (const MemoPart& a, const MemoPart& b)
	{
		return a.part == nullptr || b.part == nullptr ? a.part == b.part : *a.part == *b.part;
	}
	friend bool operator== (const MemoPart& a, const std::optional<T>& b)
	{
		return a.part == nullptr || !b.has_value () ? (a.part == nullptr) == !b.has_value () : *a.part == *b;
	}
	friend bool operator== (const MemoPart& a, const T& b) { return a.part != nullptr && *a.part == b; }

private:
	void Set (const T* value)
	{
		if (value == nullptr)
			part.reset ();
		else if (part != nullptr)
			*part = *value;
		else
			part = std::make_unique<T> (*value);
	}

	std::unique_ptr<T> part;
};

}
