#pragma once

#include <QStringList>
#include <vector>

namespace nelka {

/// One tile face. Its place in the catalogue is its face id.
struct TileData {
    QString tileName;
    QString iconSprite;
    QString FarsiName;
};

/// content/tile_library.json: the faces and the board backgrounds, in the order in which they are unlocked.
struct TileLibraryData {
    std::vector<TileData> tileDatas;
    std::vector<QString> backgroundsSprites;

    void Check() const;
};

/// The catalogue of tile faces and board backgrounds, with how many of each the player has unlocked.
/// A "sprite" is the name of a picture.
class TileLibrary {
public:
    static constexpr int DefaultTileAmount = 15;

    static TileLibrary& Instance();

    const std::vector<TileData>& TileDatas() const { return data.tileDatas; }
    const QStringList& TilesSprites() const { return tilesSprites; }
    const QStringList& BackgroundsSprs() const { return backgrounds; }

    int UnlockedTilesCount() const;
    int SelectedBackgroundIndex() const;
    QStringList GetUnlockedTiles() const { return tilesSprites.first(UnlockedTilesCount()); }
    /// The newest background; once all are unlocked, any of them.
    QString GetSelectedBackground() const;

    /// A grant that does not fit into the catalogue unlocks nothing.
    void UnLockTiles(int amount);
    void UnLockBackground(int amount);
    void SetTileIndex(int count);
    void SetBackgroundIndex(int index);

    /// What the last grant unlocked.
    const QStringList& NewUnlockedTiles() const { return newUnlockedTiles; }
    const QStringList& NewUnlockedBGs() const { return newUnlockedBGs; }

private:
    TileLibrary();

    TileLibraryData data;
    QStringList tilesSprites;
    QStringList backgrounds;
    QStringList newUnlockedTiles;
    QStringList newUnlockedBGs;
};

}  // namespace nelka
