#pragma once
// What the OpenCL layer uses of the engine core and the operator framework.
#include "core/buffers.h"
#include "core/colormath.h"
#include "core/engine.h"
#include "core/parameters.h"
#include "framework/classification.h"
#include "framework/dispatcher.h"
#include "framework/kernel_shape.h"
#include "framework/local_adjust.h"
#include "framework/operator_args.h"
#include "framework/param_sanitiser.h"
#include "framework/splines.h"
