#pragma once

// Marks the plain C entry points of the project's shared libraries; everything else stays hidden.
#define SVC_EXPORT __attribute__((visibility("default")))
