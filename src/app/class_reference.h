#pragma once

namespace app {

// Prints every component class a template can use, from each class's own declaration: its fields with their
// kinds, defaults and requirements, and its bindable methods with their arguments. Returns the exit code.
int printClasses();

}  // namespace app
