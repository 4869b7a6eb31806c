/*
 * Finds a hero set by its type's number, in a table of pointers filled on first use.
 */
#include <array>
#include <utility>

#include "content/hero_sets/hero_set.h"

namespace content {

namespace {

using Client::Characters::SuperAttackType;

template <size_t... index>
std::array<const HeroSet*, sizeof...(index)> Table(std::index_sequence<index...>) {
  return {&SetOf<static_cast<SuperAttackType>(index)>()...};
}

}  // namespace

const HeroSet& HeroSetOf(SuperAttackType type) {
  static const auto table = Table(std::make_index_sequence<Client::Characters::kSuperAttackTypeCount>());
  // A type outside the table makes at() throw std::out_of_range.
  return *table.at(static_cast<size_t>(type));
}

}  // namespace content
