// GS::Pair: two values that hash and compare together, the key of tables keyed by two ids.
#pragma once

#include <cstddef>
#include <functional>

namespace GS {

template <typename A, typename B>
struct Pair {
	A first;
	B second;

	bool operator== (const Pair& other) const { return first == other.first && second == other.second; }
};

}

template <typename A, typename B>
struct std::hash<GS::Pair<A, B>> {
	size_t operator() (const GS::Pair<A, B>& pair) const
	{
		const size_t a = std::hash<A> () (pair.first);
		return a ^ (std::hash<B> () (pair.second) + 0x9e3779b97f4a7c15ull + (a << 6) + (a >> 2));
	}
};
