#pragma once
// Every hero and god kind.
