#pragma once

namespace app {

// Validates every data file of every content folder; prints each problem. Returns the process exit code.
int checkContent();

}  // namespace app
