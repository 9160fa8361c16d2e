#include "support/Sandbox.h"
