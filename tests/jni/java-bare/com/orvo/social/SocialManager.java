package com.orvo.social;

/** A build of the class that has none of the methods the native side calls. */
public final class SocialManager {
    private SocialManager() {}
}
