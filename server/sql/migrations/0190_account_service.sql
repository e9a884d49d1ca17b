-- The database side of the account functions ("agent-code-resolve",
-- "resolve-code", "parent-add-child", "delete-child-account", "delete-account",
-- "school-add-member", "record-first-open", "submit-tax-form",
-- "submit-coaching-inquiry", "submit-suggestion"). Only the service calls
-- these; the caller's identity is passed in from its verified token and each
-- one checks it. A failure raises a readable message and changes nothing.

-- The agent whose code this is (any account with an agent record, school
-- agencies included), or null.
create function private.agent_for_code(p_code text) returns uuid
  language sql stable security definer
  set search_path = ''
as $$
  select p.id from public.profiles p join public.agents a on a.id = p.id
   where p.unique_code = upper(btrim(coalesce(p_code, '')))
$$;

create function private.clean_language(p_language text) returns text
  language sql immutable
  set search_path = ''
as $$
  select case when p_language in ('en', 'es', 'af', 'zu', 'st') then p_language else 'en' end
$$;

-- Creates the profile of a user who signed up. A repeat call for a user who
-- already has one succeeds without change. Unknown agent codes are ignored.
create function private.create_own_profile(
  p_user uuid, p_role text, p_display_name text, p_agent_code text,
  p_bank_account_number text, p_ach_details text, p_tax_number text, p_language text)
  returns boolean
  language plpgsql security definer
  set search_path = ''
as $$
declare
  account_email text;
  referrer uuid;
  name_ text := btrim(coalesce(p_display_name, ''));
  bank text := btrim(coalesce(p_bank_account_number, ''));
  ach text := btrim(coalesce(p_ach_details, ''));
  tax text := btrim(coalesce(p_tax_number, ''));
begin
  select email into account_email from auth.users where id = p_user;
  if account_email is null then
    raise exception 'No account for this user.' using errcode = '42501';
  end if;
  if p_role is null or p_role not in ('student', 'teacher', 'parent', 'agent', 'school') then
    raise exception 'Choose a role: student, teacher, parent, agent or school.' using errcode = '22023';
  end if;
  if length(name_) > 200 or length(bank) > 200 or length(ach) > 500 or length(tax) > 100 then
    raise exception 'Some of the details are too long.' using errcode = '22001';
  end if;
  -- Serialise concurrent retries for the same user.
  perform pg_advisory_xact_lock(hashtextextended(p_user::text, 1));
  if exists (select 1 from public.profiles where id = p_user) then
    return false;
  end if;
  referrer := private.agent_for_code(p_agent_code);
  insert into public.profiles (id, role, display_name, email, agent_id, is_agent, preferred_language)
  values (p_user, p_role, name_, account_email, referrer, p_role = 'agent', private.clean_language(p_language));
  if p_role = 'agent' then
    insert into public.agents (id, bank_account_number, ach_details, tax_number,
                               onboarding_gate_required, onboarding_tax_submitted, lead_agent_id)
    values (p_user, nullif(bank, ''), nullif(ach, ''), nullif(tax, ''),
            true, (bank <> '' or ach <> '' or tax <> ''), referrer);
  end if;
  return true;
end
$$;

-- A new sign-in account with its profile, usable at once with the password.
create function private.create_account(
  p_email text, p_password text, p_role text, p_display_name text, p_language text default 'en')
  returns uuid
  language plpgsql security definer
  set search_path = ''
as $$
declare
  email_ text := lower(btrim(coalesce(p_email, '')));
  name_ text := btrim(coalesce(p_display_name, ''));
  new_id uuid;
begin
  if name_ = '' or length(name_) > 200 then
    raise exception 'Enter a name.' using errcode = '22023';
  end if;
  if email_ !~ '^[^@\s]+@[^@\s]+\.[^@\s]+$' or length(email_) > 320 then
    raise exception 'Enter a valid e-mail address.' using errcode = '22023';
  end if;
  if p_password is null or length(p_password) < 8 then
    raise exception 'The password must be at least 8 characters.' using errcode = '22023';
  end if;
  if octet_length(p_password) > 72 then
    raise exception 'The password must be at most 72 bytes.' using errcode = '22023';
  end if;
  if exists (select 1 from auth.users where email = email_) then
    raise exception 'An account with that e-mail already exists.' using errcode = '23505';
  end if;
  -- The same account creation as sign-up: it signs in with this password at once.
  new_id := auth.create_user(email_, p_password, '{}'::jsonb);
  insert into public.profiles (id, role, display_name, email, preferred_language)
  values (new_id, p_role, name_, email_, private.clean_language(p_language));
  return new_id;
end
$$;

-- The account with that code (case and surrounding spaces ignored), of the
-- expected role when one is given.
create function private.resolve_code(p_code text, p_expected_role text default null)
  returns table (id uuid, display_name text)
  language plpgsql stable security definer
  set search_path = ''
as $$
declare
  code text := upper(btrim(coalesce(p_code, '')));
begin
  if p_expected_role is not null and p_expected_role not in ('student', 'teacher', 'parent') then
    raise exception 'Unknown role: %', p_expected_role using errcode = '22023';
  end if;
  return query
  select p.id, p.display_name from public.profiles p
   where p.unique_code = code and code <> ''
     and (p_expected_role is null or p.role = p_expected_role);
  if not found then
    if p_expected_role is null then
      raise exception 'No one found with that code.' using errcode = 'P0002';
    end if;
    raise exception 'No % found with that code.', p_expected_role using errcode = 'P0002';
  end if;
end
$$;

create function private.require_role(p_user uuid, p_role text) returns void
  language plpgsql stable security definer
  set search_path = ''
as $$
begin
  if p_user is null or (select role from public.profiles where id = p_user) is distinct from p_role then
    raise exception 'Only % accounts can do this.', p_role using errcode = '42501';
  end if;
end
$$;

-- "parent-add-child", mode "link": link the student whose code is given.
create function private.parent_link_child(p_parent uuid, p_code text) returns uuid
  language plpgsql security definer
  set search_path = ''
as $$
declare
  child uuid;
begin
  perform private.require_role(p_parent, 'parent');
  select r.id into child from private.resolve_code(p_code, 'student') r;
  insert into public.parent_child_links (parent_id, child_id) values (p_parent, child) on conflict do nothing;
  return child;
end
$$;

-- "parent-add-child", mode "create": a new student account linked to the parent.
create function private.parent_create_child(
  p_parent uuid, p_name text, p_email text, p_password text) returns uuid
  language plpgsql security definer
  set search_path = ''
as $$
declare
  child uuid;
begin
  perform private.require_role(p_parent, 'parent');
  child := private.create_account(p_email, p_password, 'student', p_name,
                                  (select preferred_language from public.profiles where id = p_parent));
  insert into public.parent_child_links (parent_id, child_id) values (p_parent, child);
  return child;
end
$$;

-- Deletes an account and, through the foreign keys, everything it owns.
-- Returns the payment-service subscriptions that were still running, for the
-- caller to cancel with the payment service.
create function private.delete_account(p_user uuid) returns setof text
  language plpgsql security definer
  set search_path = ''
as $$
declare
  running text[];
begin
  if not exists (select 1 from auth.users where id = p_user) then
    raise exception 'No account for this user.' using errcode = 'P0002';
  end if;
  select coalesce(array_agg(stripe_subscription_id), '{}') into running
    from public.payment_subscriptions
   where payer_id = p_user and status in ('pending', 'active') and stripe_subscription_id is not null;
  delete from auth.users where id = p_user;
  return query select unnest(running);
end
$$;

-- "delete-child-account": only a parent linked to that student.
create function private.delete_child_account(p_parent uuid, p_child uuid) returns setof text
  language plpgsql security definer
  set search_path = ''
as $$
begin
  perform private.require_role(p_parent, 'parent');
  if p_child is null or not exists (select 1 from public.parent_child_links l
                                      join public.profiles p on p.id = l.child_id
                                     where l.parent_id = p_parent and l.child_id = p_child
                                       and p.role = 'student') then
    raise exception 'You can only delete the accounts of your own children.' using errcode = '42501';
  end if;
  return query select * from private.delete_account(p_child);
end
$$;

-- "school-add-member", mode "create": a teacher or student account in the
-- school's roster (a student takes a seat).
create function private.school_create_member(
  p_school uuid, p_role text, p_name text, p_email text, p_password text) returns uuid
  language plpgsql security definer
  set search_path = ''
as $$
declare
  member uuid;
begin
  perform private.require_role(p_school, 'school');
  if p_role is null or p_role not in ('teacher', 'student') then
    raise exception 'Schools can create teacher and student accounts only.' using errcode = '22023';
  end if;
  member := private.create_account(p_email, p_password, p_role, p_name,
                                   (select preferred_language from public.profiles where id = p_school));
  insert into public.school_members (school_id, member_id, member_role) values (p_school, member, p_role);
  return member;
end
$$;

-- "record-first-open": one more report for today and the caller's place.
create function private.record_first_open(p_platform text, p_country text, p_state text) returns void
  language plpgsql security definer
  set search_path = ''
as $$
declare
  v_country text := upper(btrim(coalesce(p_country, '')));
  v_state text := upper(btrim(coalesce(p_state, '')));
  v_platform text := lower(btrim(coalesce(p_platform, '')));
begin
  if v_country !~ '^[A-Z]{2}$' then
    v_country := 'XX';
  end if;
  if v_country <> 'US' or v_state !~ '^[A-Z]{2}$' then
    v_state := 'XX';
  end if;
  if v_platform !~ '^[a-z0-9_-]{1,20}$' then
    v_platform := 'unknown';
  end if;
  insert into public.download_counts (product, day, platform, country_code, state_code, count)
  values ('app', (now() at time zone 'utc')::date, v_platform, v_country, v_state, 1)
  on conflict (product, day, platform, country_code, state_code)
  do update set count = public.download_counts.count + 1;
end
$$;

-- "submit-tax-form": agents only; the form waits for review.
create function private.submit_tax_form(p_user uuid, p_filename text, p_content_type text, p_content bytea)
  returns uuid
  language plpgsql security definer
  set search_path = ''
as $$
declare
  new_id uuid;
  name_ text := btrim(coalesce(p_filename, ''));
begin
  if p_user is null or not exists (select 1 from public.agents where id = p_user) then
    raise exception 'Only agents can send a tax form.' using errcode = '42501';
  end if;
  if name_ = '' or length(name_) > 255 then
    raise exception 'The file needs a name.' using errcode = '22023';
  end if;
  if p_content_type is null or p_content_type not in
     ('application/pdf', 'image/png', 'image/jpeg', 'application/octet-stream') then
    raise exception 'Send the form as a PDF, PNG or JPEG file.' using errcode = '22023';
  end if;
  if p_content is null or octet_length(p_content) = 0 then
    raise exception 'The file is empty.' using errcode = '22023';
  end if;
  if octet_length(p_content) > 10485760 then
    raise exception 'The file is larger than 10 MB.' using errcode = '22001';
  end if;
  insert into public.tax_form_submissions (agent_id, filename, content_type, content)
  values (p_user, name_, p_content_type, p_content)
  returning id into new_id;
  return new_id;
end
$$;

-- "submit-coaching-inquiry": visitors too; a child must be the caller's own.
create function private.submit_coaching_inquiry(
  p_user uuid, p_request_type text, p_name text, p_email text, p_phone text, p_message text, p_child uuid)
  returns uuid
  language plpgsql security definer
  set search_path = ''
as $$
declare
  new_id uuid;
  name_ text := btrim(coalesce(p_name, ''));
  email_ text := lower(btrim(coalesce(p_email, '')));
begin
  if p_request_type is distinct from 'free_hour' then
    raise exception 'Unknown request type.' using errcode = '22023';
  end if;
  if name_ = '' or length(name_) > 200 then
    raise exception 'Enter your name.' using errcode = '22023';
  end if;
  if email_ !~ '^[^@\s]+@[^@\s]+$' or length(email_) > 320 then
    raise exception 'Enter a valid e-mail address.' using errcode = '22023';
  end if;
  if length(coalesce(p_phone, '')) > 50 or length(coalesce(p_message, '')) > 5000 then
    raise exception 'The message is too long.' using errcode = '22001';
  end if;
  if p_child is not null and (p_user is null or not exists (
        select 1 from public.parent_child_links where parent_id = p_user and child_id = p_child)) then
    raise exception 'You can only ask for your own children.' using errcode = '42501';
  end if;
  insert into public.coaching_inquiries (request_type, name, email, phone, message, child_id, sender_id)
  values (p_request_type, name_, email_, nullif(btrim(coalesce(p_phone, '')), ''),
          nullif(btrim(coalesce(p_message, '')), ''), p_child,
          (select id from public.profiles where id = p_user))
  returning id into new_id;
  return new_id;
end
$$;

-- "submit-suggestion": signed-in users.
create function private.submit_suggestion(p_user uuid, p_message text) returns uuid
  language plpgsql security definer
  set search_path = ''
as $$
declare
  new_id uuid;
  text_ text := btrim(coalesce(p_message, ''));
begin
  if p_user is null or not exists (select 1 from auth.users where id = p_user) then
    raise exception 'Not signed in.' using errcode = '42501';
  end if;
  if text_ = '' then
    raise exception 'Write a suggestion first.' using errcode = '22023';
  end if;
  if length(text_) > 5000 then
    raise exception 'The suggestion is too long.' using errcode = '22001';
  end if;
  insert into public.suggestions (sender_id, message)
  values ((select id from public.profiles where id = p_user), text_)
  returning id into new_id;
  return new_id;
end
$$;

-- Nothing in "private" is callable by request roles unless granted above or
-- here; the service may call all of it.
do $$
declare
  f regprocedure;
begin
  for f in select p.oid::regprocedure from pg_proc p where p.pronamespace = 'private'::regnamespace
  loop
    execute format('revoke execute on function %s from public', f);
    execute format('grant execute on function %s to service_role', f);
  end loop;
end
$$;
grant execute on function
  private.caller_role(), private.is_admin(), private.taught_class_ids(), private.taught_student_ids(),
  private.child_ids(), private.enrolled_class_ids(), private.children_class_ids(),
  private.set_homework_ids(), private.conversation_ids(), private.related_profile_ids(),
  private.homework_has_student(uuid, uuid)
  to authenticated;
