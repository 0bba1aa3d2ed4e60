#pragma once
// InventoryItem/N: the inventory's frame of item N (0 to 5).

namespace vivovoz::bench {

/// Registers InventoryItem/0 to /5.
void RegisterInventoryFrames();

}  // namespace vivovoz::bench
