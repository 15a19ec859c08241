// The scene graph and the services that nearly every screen uses, in one include.
#pragma once

#include "engine/Action.h"
#include "engine/Callback.h"
#include "engine/Director.h"
#include "engine/Geometry.h"
#include "engine/Label.h"
#include "engine/Layer.h"
#include "engine/Log.h"
#include "engine/Menu.h"
#include "engine/Node.h"
#include "engine/ProgressBar.h"
#include "engine/Ref.h"
#include "engine/Sprite.h"
#include "engine/Texture.h"
#include "engine/Touch.h"
