#!/usr/bin/env node
// Runs the browser tests (node's own test runner, one file after the other: each starts its own
// browsers). PALACE_WEB_TESTS=play limits them to the files whose names hold that word.
'use strict';
const {run} = require('node:test');
const {spec} = require('node:test/reporters');
const fs = require('node:fs');
const path = require('node:path');

const only = process.env.PALACE_WEB_TESTS;
const files = fs.readdirSync(__dirname).filter((f) => f.endsWith('.test.js') && (!only || f.includes(only)))
  .map((f) => path.join(__dirname, f));
let failed = false;
run({files, concurrency: 1, timeout: 30 * 60 * 1000})
  .on('test:fail', () => { failed = true; })
  .compose(spec).pipe(process.stdout)
  .on('finish', () => process.exit(failed ? 1 : 0));
