#pragma once

#include "config/PictorialBookType.h"
#include "player/progress/IMemorial.h"

namespace Gloamrun {

struct GoalReward;
struct PictorialBookCollectionConfigBase;

// An entry that is found is `Complete`; only a set has a reward to claim.
NAMED_ENUM(PictorialBookItemStatus, NotComplete, Complete, Claim);

// An entry of a collection book.
struct PictorialBookBasicItem : IMemorial {
    // Of its weapon, unit or level.
    int Id = 0;
    PictorialBookItemStatus Status{};
    // Found and not looked at yet.
    bool IsNew = false;
    FIELDS_AFTER(IMemorial, Id, Status, IsNew)

    Asset<Sprite> GetIcon() const override { return Describe().Icon; }
    std::string GetName() const override;
    std::string GetDesc() const;

protected:
    struct Description {
        Asset<Sprite> Icon;
        std::string NameKey;
        std::string DescKey;
    };

    virtual Description Describe() const = 0;
};

struct WeaponPictorialBookItem : PictorialBookBasicItem {
    float GetIconRotation() const override { return 45; }

protected:
    Description Describe() const override;
};

struct UnitPictorialBookItem : PictorialBookBasicItem {
    float GetIconScale() const override { return 0.9f; }

protected:
    Description Describe() const override;
};

struct LevelPictorialBookItem : PictorialBookBasicItem {
    float GetIconScale() const override { return 1.5f; }

protected:
    Description Describe() const override;
};

// A group of a book's entries that pays a reward when all are found.
struct PictorialBookBaseCollection : IMemorial {
    std::string Id;
    PictorialBookItemStatus Status{};
    bool IsNew = false;
    // The ids of its entries, as decimal texts.
    std::vector<std::string> SubItem;
    FIELDS_AFTER(IMemorial, Id, Status, IsNew, SubItem)

    virtual PictorialBookType BookType() const = 0;

    Asset<Sprite> GetIcon() const override;
    std::string GetName() const override;
    std::string GetDesc() const;
    std::vector<GoalReward> GetGoalReward() const;

    // How many of its entries are found.
    int GetFitCount() const;
    bool AreAllFound() const { return GetFitCount() == std::ssize(SubItem); }

private:
    const PictorialBookCollectionConfigBase& Config() const;
};

struct WeaponPictorialBookCollection : PictorialBookBaseCollection {
    PictorialBookType BookType() const override { return PictorialBookType::Weapon; }
};

struct UnitPictorialBookCollection : PictorialBookBaseCollection {
    PictorialBookType BookType() const override { return PictorialBookType::Unit; }
};

struct LevelPictorialBookCollection : PictorialBookBaseCollection {
    PictorialBookType BookType() const override { return PictorialBookType::Level; }
};

} // namespace Gloamrun
