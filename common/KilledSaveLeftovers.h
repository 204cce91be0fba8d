#pragma once

#include <QString>

// What saves of a file killed midway leave behind, removed when the file is next saved or opened, where no
// save uses it any more (the save's lock, DiskWrites.h; a hidden file that cannot be opened to try it, once
// it is older than StaleTemporaryMinutes):
// - the hidden new files of its saves, beside it (and in CopiesFolder, a copy's own);
// - the copies of its old content (OldContentCopy) that hold no more than its own bytes: the save was
//   killed before the first old byte changed. A copy that holds other bytes stays, named by the reader's
//   box when the reader refuses the file, until the user removes it;
// - the room taken beyond its end, for the bytes of a save written over (where the user may write it).
// Called by every save (SaveWholeFile) and by each command that opens a file one of them writes.
void RemoveWhatKilledSavesLeft(const QString& path);
