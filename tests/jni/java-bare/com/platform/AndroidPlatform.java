package com.platform;

/** A build of the platform services that has none of the methods the native side calls. */
public final class AndroidPlatform {
    private AndroidPlatform() {}
}
