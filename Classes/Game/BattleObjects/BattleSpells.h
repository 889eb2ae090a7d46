#pragma once
// Every spell kind, the instant ones included.
