#pragma once

#include "core/common/id_index.h"
#include "core/definitions/hero_definition.h"
#include "core/definitions/spell_definition.h"
#include "core/definitions/tower_definition.h"

namespace orsk {

/// The definitions of one kind, in the order in which screens list them.
template <class T> class DefinitionDatabase : public Asset {
public:
    std::vector<Ref<const T>> definitions;

    const std::vector<Ref<const T>>& All() const { return definitions; }
    /// Null for an unknown id.
    const T* Get(std::string_view id) const;

    void Fields(Archive& a) override;
    void Check(Problems& problems) const override;

private:
    mutable IdIndex<const T> lookup;
};

extern template class DefinitionDatabase<TowerDefinitionSO>;
extern template class DefinitionDatabase<HeroInnitSO>;

/// The asset "TowerDatabase".
class TowerDatabaseSO final : public DefinitionDatabase<TowerDefinitionSO> {};
/// The asset "HeroDatabase".
class HeroDatabaseSO final : public DefinitionDatabase<HeroInnitSO> {};

/// The spells: the asset "AbilityDatabase". They are not const, as a spell keeps the aim of its latest cast.
class AbilityDatabaseSO final : public Asset {
public:
    std::vector<Ref<SpellStrategySO>> AllAbilities;

    /// Null for an unknown id.
    SpellStrategySO* Get(std::string_view id) const;

    void Fields(Archive& a) override;
    void Check(Problems& problems) const override;
};

/// Any loaded tower or spell definition with this id, listed in a database or not; null when there is none.
const InstancedDefinition* FindDefinition(std::string_view id, EntityType type);

} // namespace orsk
