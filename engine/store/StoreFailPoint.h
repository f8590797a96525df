#pragma once
// A test's way to end the process at a chosen write of the store, as a
// kill -9 would: PUDDLEMOOR_STORE_KILL="between:N" ends it in the N-th
// transaction of more than one row, between its first row and the next,
// "commit:N" right after the N-th commit. Counted over the whole process;
// unset, nothing happens.

namespace engine::storefail {

void betweenWrites();
void afterCommit();

}  // namespace engine::storefail
