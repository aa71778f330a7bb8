// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Once the keeper serves, it needs only to talk over the connections it has,
// write to the pipes readers hand it, manage its memory and end. The fence
// lets the process make no other system call from then on, for good: a flaw
// that a hostile paste request found could open, execute or connect nothing,
// and could reach no descriptor but the keeper's own (it closes every other
// it was started with). A call outside the fence fails with EPERM rather
// than ending the keeper, which would lose the password. Returns false when
// the kernel refused the fence (the keeper then serves without it).
bool FenceForServing();
